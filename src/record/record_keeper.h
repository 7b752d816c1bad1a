#pragma once
// The record during a coached session: loaded at start, given each mistake
// as the coach judges it, and after every round its part since the last
// save added to the record as it then stands on disk (another game may
// share it); and the lines it has for stderr once the game has ended.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/record.h"
#include "record/record_store.h"
#include "shell/coach.h"
#include "shell/session.h"

namespace zelvaro {

class RecordKeeper {
 public:
  // `date` is the day mistakes are dated with (YYYY-MM-DD); `stamp` names a
  // set-aside copy; `place` is the file's path, for the messages.
  RecordKeeper(FileSystem& files, std::string date, std::string stamp, std::string place);

  const Record& record() const { return record_; }
  const std::string& date() const { return date_; }
  // The record as it would be written now: the session's figures added.
  Record Current(const Coach& session) const;
  // False when what the session played is not all on disk: the record
  // could not be set aside, or its last save failed.
  bool Kept() const { return writable_ && !lastSaveFailed_; }

  // A mistake judged by the coach. In a drill of a recorded mistake the
  // mistake is not recorded twice: its drill count starts again.
  void NoteMistake(Mistake mistake);

  // The chart line (poker) or chart cell (blackjack) a judged decision fell
  // on, and whether it was as good as the best. Not in drills.
  void NoteChartLine(std::string table, std::string line, bool right);
  // After the mistakes, a drill deals the table's chart lines played right
  // least often (of those not always played right), each twice a session,
  // the worst first; null when none is left.
  const ChartLineFigures* NextDrillLine(std::string_view table);

  // A count drill's seconds a deck: the record's last, and its best when
  // faster.
  void NoteCountDrill(double secondsPerDeck);

  // Drill rounds are chosen situations: they leave the machines' figures
  // alone, and move only the mistakes' drill counts.
  void SetDrill(bool drill) { drill_ = drill; }
  bool drill() const { return drill_; }
  // The oldest recorded mistake of the machine's table (empty: its classic
  // one) still to be drilled, the ones made at `coins` first (0: any); null
  // when none is left. It becomes the round's drill.
  const Mistake* NextDrillMistake(RecordedMachine machine, int coins = 0, std::string_view table = {});
  // The round deals a close call instead.
  void DrillCloseCall();
  // Each decision judged in a drill round; the round was played right when
  // all of them were best.
  void DrillDecision(bool best);
  int drillsPlayed() const { return drillsPlayed_; }
  int drillsRight() const { return drillsRight_; }

  // Adds what the session added since the last save to the record on disk; a
  // failure is told once, at exit, and those figures are added at the next save.
  void RoundEnded(const Session& session);

  // What to say on stderr when the game has ended: a file set aside, a
  // record that could not be written.
  std::vector<std::string> Messages() const;

 private:
  // The session's figures not yet on disk, added to `record`'s lifetime;
  // its last session made this one.
  void AddUnsavedFigures(Record& record, const Coach& session) const;

  FileSystem& files_;
  std::string date_;
  std::string stamp_;
  std::string place_;
  // As last read or written; with the mistakes noted since, as they stand.
  Record record_;
  // The session's figures per table at the last save, the mistakes noted
  // since, and the drilled ones whose counts moved since (as they now are).
  std::map<std::string, MachineFigures, std::less<>> saved_;
  std::vector<Mistake> unsavedMistakes_;
  std::vector<ChartLineFigures> unsavedChartLines_;
  std::map<std::string, int> linesDrilled_;  // by "table|line": deals this session
  std::vector<Mistake> movedCounts_;
  std::optional<CountDrillTimes> unsavedTimes_;  // the session's since the last save
  std::vector<std::string> setAside_;
  bool writable_ = true;
  bool lastSaveFailed_ = false;
  bool drill_ = false;
  // The round's drill: the recorded mistake dealt again, or none for a
  // close call; whether a drill round is under way and all its decisions
  // so far were best; whether any was judged.
  Mistake* drilled_ = nullptr;
  bool drillRound_ = false;
  bool drillRight_ = true;
  bool drillJudged_ = false;
  int drillsPlayed_ = 0;
  int drillsRight_ = 0;
  void EndDrillRound();
};

// The figures of a session's tally; of one table in a session's tallies
// (the coach keeps them by table id).
MachineFigures FiguresOfTally(const MachineTally& tally);
MachineFigures SessionFigures(const Coach& coach, std::string_view table);

// For the machines: the session's keeper, when the record is kept.
inline RecordKeeper* RecordOf(Session& session) { return session.coach.record; }
// Called at the end of each round; nothing without a record.
void RecordRound(Session& session);

}  // namespace zelvaro
