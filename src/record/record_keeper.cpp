/*
 * Keeps a session's record in memory and merges it into the one on disk after each round. What is
 * noted goes into an unsaved list or total, and mistakes and chart lines also into record_ at
 * once, so drills can use them. RoundEnded closes the drill round, applies the unsaved parts to
 * the record as read from disk, and clears them when the write succeeded. A drill round begins
 * with NextDrillMistake or DrillCloseCall, takes its DrillDecision calls, and ends in RoundEnded.
 */
#include "record/record_keeper.h"

#include <algorithm>

#include "shell/report_format.h"

namespace zelvaro {
namespace {

// Meant for two states of one table's tally, the later one first, so that the result is what was
// played in between.
MachineFigures Minus(MachineFigures a, const MachineFigures& b) {
  a.rounds -= b.rounds;
  a.coinsBet -= b.coinsBet;
  a.coinsWon -= b.coinsWon;
  a.judged -= b.judged;
  a.best -= b.best;
  a.coinsCost -= b.coinsCost;
  a.minor -= b.minor;
  a.minorCost -= b.minorCost;
  return a;
}

// The same situation whatever its drill count; its cost as the file keeps
// it, since the copy on disk has been written and read since.
bool SameMistake(Mistake a, const Mistake& b) {
  a.rightInARow = b.rightInARow;
  // The costs are compared as six-decimal text: 0.3125004 in memory matches the 0.312500 read
  // back. Count and cost are then made equal, so that == decides on the rest.
  if (DecimalText(a.cost, 6) != DecimalText(b.cost, 6)) return false;
  a.cost = b.cost;
  return a == b;
}

// The newer time replaces the last and the best is the lower one: 24.50 and 21.75 followed by a
// run of 23.00 give 23.00 and 21.75.
void AddTimes(std::optional<CountDrillTimes>& to, const std::optional<CountDrillTimes>& times) {
  if (!times) return;
  to = to ? CountDrillTimes{times->last, std::min(to->best, times->best)} : times;
}

}  // namespace

RecordKeeper::RecordKeeper(FileSystem& files, std::string date, std::string stamp, std::string place)
    : files_(files), date_(std::move(date)), stamp_(std::move(stamp)), place_(std::move(place)) {
  LoadedRecord loaded = LoadRecord(files_, stamp_);
  record_ = std::move(loaded.record);
  if (!loaded.setAside.empty()) setAside_.push_back(std::move(loaded.setAside));
  writable_ = loaded.writable;
}

void RecordKeeper::AddUnsavedFigures(Record& record, const Coach& session) const {
  if (drill_) return;
  // Tables of the session before are set to zero first, or those not played this time would still
  // show their old figures.
  for (const FigureTable::Entry& e : record.lastSession) record.lastSession[e.table] = {};
  for (const auto& [table, tally] : session.tallies) {
    if (!IsTableId(table)) continue;
    const MachineFigures played = FiguresOfTally(tally);
    auto saved = saved_.find(table);
    // The lifetime gets just what came since the last save: with 10 rounds saved and 12 played it
    // grows by 2, while the session's line shows all 12. Adding to the same record twice would
    // count them twice, so Current works on a copy.
    record.lifetime[table] += saved == saved_.end() ? played : Minus(played, saved->second);
    record.lastSession[table] = played;
  }
}

Record RecordKeeper::Current(const Coach& session) const {
  Record current = record_;
  AddUnsavedFigures(current, session);
  // Drill times are not put into record_ when noted, unlike mistakes and chart lines, so they are
  // merged here.
  AddTimes(current.drillTimes, unsavedTimes_);
  return current;
}

void RecordKeeper::NoteCountDrill(double secondsPerDeck) {
  AddTimes(unsavedTimes_, CountDrillTimes{secondsPerDeck, secondsPerDeck});
}

void RecordKeeper::NoteMistake(Mistake mistake) {
  // Returning here also leaves the recorded mistakes alone while drilled_ points at one of them;
  // adding to the list could move it.
  if (drillRound_ && drilled_ != nullptr) return;  // its count restarts at the round's end
  mistake.date = date_;
  record_.AddMistake(mistake);
  unsavedMistakes_.push_back(std::move(mistake));
  if (unsavedMistakes_.size() > kKeptMistakes) unsavedMistakes_.erase(unsavedMistakes_.begin());
}

void RecordKeeper::NoteChartLine(std::string table, std::string line, bool right) {
  if (drill_) return;
  const ChartLineFigures figures{std::move(table), std::move(line), 1, right ? 1 : 0};
  record_.AddChartLine(figures);
  unsavedChartLines_.push_back(figures);
}

const ChartLineFigures* RecordKeeper::NextDrillLine(std::string_view table) {
  const ChartLineFigures* worst = nullptr;
  for (const ChartLineFigures& f : record_.chartLines) {
    if (f.table != table || f.right == f.came) continue;
    // A line is counted as dealt when it is chosen, whether or not the round is then played.
    const auto dealt = linesDrilled_.find(f.table + "|" + f.line);
    if (dealt != linesDrilled_.end() && dealt->second >= kDrilledOut) continue;
    // The lowest share played right; of equal shares, the one that came most.
    if (worst == nullptr || f.right * worst->came < worst->right * f.came ||
        (f.right * worst->came == worst->right * f.came && f.came > worst->came)) {
      worst = &f;
    }
  }
  if (worst != nullptr) ++linesDrilled_[worst->table + "|" + worst->line];
  return worst;
}

const Mistake* RecordKeeper::NextDrillMistake(RecordedMachine machine, int coins, std::string_view table) {
  if (table.empty()) table = RecordedMachineId(machine);
  auto coinsOf = [](const Mistake& m) {
    return m.machine == RecordedMachine::Poker ? m.poker.coins : m.blackjack.coins;
  };
  auto pending = [machine, table](const Mistake& m) {
    return m.machine == machine && TableOf(m) == table && m.rightInARow < kDrilledOut &&
           !(machine == RecordedMachine::Blackjack && m.blackjack.splitHand);
  };
  Mistake* chosen = nullptr;
  for (Mistake& m : record_.mistakes) {
    if (!pending(m)) continue;
    // The first mistake at the wanted coins ends the search; the first pending one at other coins
    // is kept in case there is none.
    if (coins == 0 || coinsOf(m) == coins) {
      chosen = &m;
      break;
    }
    if (chosen == nullptr) chosen = &m;
  }
  drilled_ = chosen;
  drillRound_ = chosen != nullptr;
  drillRight_ = true;
  drillJudged_ = false;
  return chosen;
}

// With no mistake to point at, the round counts in the drill totals but moves no count, and a
// mistake made in it is recorded as a new one.
void RecordKeeper::DrillCloseCall() {
  drilled_ = nullptr;
  drillRound_ = true;
  drillRight_ = true;
  drillJudged_ = false;
}

void RecordKeeper::DrillDecision(bool best) {
  if (!drillRound_) return;
  drillJudged_ = true;
  drillRight_ = drillRight_ && best;
}

void RecordKeeper::EndDrillRound() {
  // A round without a judged decision changes no total and no count.
  if (drillRound_ && drillJudged_) {
    ++drillsPlayed_;
    if (drillRight_) ++drillsRight_;
    if (drilled_ != nullptr) {
      drilled_->rightInARow = drillRight_ ? drilled_->rightInARow + 1 : 0;
      // Keeps one entry a mistake, with its latest count, so a save that failed earlier does not
      // leave an old count behind.
      std::erase_if(movedCounts_, [this](const Mistake& m) { return SameMistake(m, *drilled_); });
      movedCounts_.push_back(*drilled_);
    }
  }
  drilled_ = nullptr;
  drillRound_ = false;
  drillJudged_ = false;
}

void RecordKeeper::RoundEnded(const Session& session) {
  // Must come first: it lets go of drilled_, which points into record_, before record_ is replaced
  // below.
  EndDrillRound();
  record_.language = session.language;
  if (!writable_) return;
  UpdatedRecord updated = UpdateRecord(files_, stamp_, [&](Record& disk) {
    disk.language = session.language;
    AddUnsavedFigures(disk, session.coach);
    AddTimes(disk.drillTimes, unsavedTimes_);
    for (const Mistake& m : unsavedMistakes_) disk.AddMistake(m);
    for (const ChartLineFigures& f : unsavedChartLines_) disk.AddChartLine(f);
    // Counts are moved after the unsaved mistakes are added, so they also reach those. One no
    // longer on disk is passed over.
    for (const Mistake& moved : movedCounts_) {
      for (Mistake& m : disk.mistakes) {
        if (SameMistake(m, moved)) m.rightInARow = moved.rightInARow;
      }
    }
  });
  if (!updated.setAside.empty()) setAside_.push_back(std::move(updated.setAside));
  lastSaveFailed_ = !updated.written;
  // saved_ stays as it was too: with 10 rounds saved and a failure at 11, the save at 12 adds 2.
  if (lastSaveFailed_) return;  // kept for the next save
  record_ = std::move(*updated.written);
  saved_.clear();
  for (const auto& [table, tally] : session.coach.tallies) saved_[table] = FiguresOfTally(tally);
  unsavedMistakes_.clear();
  unsavedChartLines_.clear();
  movedCounts_.clear();
  unsavedTimes_.reset();
}

std::vector<std::string> RecordKeeper::Messages() const {
  std::vector<std::string> lines;
  for (const std::string& aside : setAside_) {
    lines.push_back("zelvaro: the record in " + place_ + " was damaged or not a record; it was kept as " + aside +
                    " and a new one started");
  }
  if (!writable_ && setAside_.empty()) {
    lines.push_back("zelvaro: the record in " + place_ + " is damaged or not a record and could not be set aside;"
                    " it was left alone and nothing was recorded");
  }
  if (lastSaveFailed_) lines.push_back("zelvaro: the record could not be written in " + place_);
  return lines;
}

MachineFigures FiguresOfTally(const MachineTally& t) {
  // Given by position, so the order must stay that of MachineFigures' members.
  return {t.rounds,         t.coinsBet,         t.coinsWon,
          t.decisions.judged, t.decisions.best, t.decisions.coinsCost,
          t.decisions.minor,  t.decisions.minorCost};
}

MachineFigures SessionFigures(const Coach& coach, std::string_view table) {
  const MachineTally* t = coach.FindTally(table);
  // A table not played in the session has no tally and gives zero figures.
  return t != nullptr ? FiguresOfTally(*t) : MachineFigures{};
}

void RecordRound(Session& session) {
  if (RecordKeeper* keeper = RecordOf(session)) keeper->RoundEnded(session);
}

}  // namespace zelvaro
