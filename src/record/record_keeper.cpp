#include "record/record_keeper.h"

namespace zelvaro {

RecordKeeper::RecordKeeper(FileSystem& files, std::string date, std::string stamp, std::string place)
    : files_(files), date_(std::move(date)), place_(std::move(place)) {
  LoadedRecord loaded = LoadRecord(files_, stamp);
  record_ = std::move(loaded.record);
  setAside_ = std::move(loaded.setAside);
  writable_ = loaded.writable;
}

Record RecordKeeper::Current(const Coach& session) const {
  Record current = record_;
  if (drill_) return current;
  for (const FigureTable::Entry& e : record_.lastSession) current.lastSession[e.table] = {};
  for (const auto& [table, tally] : session.tallies) {
    if (!IsTableId(table)) continue;
    const MachineFigures played = FiguresOfTally(tally);
    current.lifetime[table] += played;
    current.lastSession[table] = played;
  }
  return current;
}

void RecordKeeper::NoteMistake(Mistake mistake) {
  if (drillRound_ && drilled_ != nullptr) return;  // its count restarts at the round's end
  mistake.date = date_;
  record_.AddMistake(std::move(mistake));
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
  if (drillRound_ && drillJudged_) {
    ++drillsPlayed_;
    if (drillRight_) ++drillsRight_;
    if (drilled_ != nullptr) drilled_->rightInARow = drillRight_ ? drilled_->rightInARow + 1 : 0;
  }
  drilled_ = nullptr;
  drillRound_ = false;
  drillJudged_ = false;
}

void RecordKeeper::RoundEnded(const Session& session) {
  EndDrillRound();
  if (!writable_) return;
  Record current = Current(session.coach);
  current.language = session.language;
  record_.language = session.language;
  if (!SaveRecord(files_, current)) saveFailed_ = true;
}

std::vector<std::string> RecordKeeper::Messages() const {
  std::vector<std::string> lines;
  if (!setAside_.empty()) {
    lines.push_back("zelvaro: the record in " + place_ + " was damaged or not a record; it was kept as " +
                    setAside_ + " and a new one started");
  } else if (!writable_) {
    lines.push_back("zelvaro: the record in " + place_ + " is damaged or not a record and could not be set aside;"
                    " it was left alone and nothing was recorded");
  }
  if (saveFailed_) lines.push_back("zelvaro: the record could not be written in " + place_);
  return lines;
}

MachineFigures FiguresOfTally(const MachineTally& t) {
  return {t.rounds, t.coinsBet, t.coinsWon, t.decisions.judged, t.decisions.best, t.decisions.coinsCost};
}

MachineFigures SessionFigures(const Coach& coach, std::string_view table) {
  const MachineTally* t = coach.FindTally(table);
  return t != nullptr ? FiguresOfTally(*t) : MachineFigures{};
}

void RecordRound(Session& session) {
  if (RecordKeeper* keeper = RecordOf(session)) keeper->RoundEnded(session);
}

}  // namespace zelvaro
