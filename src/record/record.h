#pragma once
// The player's record, kept from session to session: each table's
// lifetime figures, the last session's, and the latest mistakes, each with
// what it takes to deal it again.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvaro {

enum class RecordedMachine : int { Poker = 0, Keno = 1, Blackjack = 2 };
inline constexpr int kRecordedMachines = 3;
inline constexpr std::size_t kKeptMistakes = 1000;
// A mistake played right this many times running is no longer drilled.
inline constexpr int kDrilledOut = 2;

// Rounds and coins of a machine; decisions (poker holds, blackjack plays)
// judged, how many were best, and the expected coins the others cost; of
// those, the minor errors (below the coach's warning threshold) and their
// part of the cost.
struct MachineFigures {
  std::int64_t rounds = 0;
  std::int64_t coinsBet = 0;
  std::int64_t coinsWon = 0;
  std::int64_t judged = 0;
  std::int64_t best = 0;
  double coinsCost = 0;
  std::int64_t minor = 0;
  double minorCost = 0;

  MachineFigures& operator+=(const MachineFigures& other);
  bool operator==(const MachineFigures&) const = default;
};

// Cards are deck numbers 1..52; holds are masks of the positions discarded.
struct PokerMistake {
  std::array<int, 5> dealt{};
  int coins = 0;
  unsigned taken = 0;
  unsigned best = 0;
  bool operator==(const PokerMistake&) const = default;
};

// Plays are the advisor's letters: H hit, S stand, D double down, P split,
// R surrender.
struct BlackjackMistake {
  std::vector<int> player;  // the hand in play, in the order dealt
  int upCard = 0;
  std::vector<int> seen;  // every other card shown since the shuffle
  int coins = 0;
  char taken = 'S';
  char best = 'H';
  bool splitHand = false;  // a hand of a split pair (not dealt again in drills)
  bool operator==(const BlackjackMistake&) const = default;
};

struct Mistake {
  RecordedMachine machine = RecordedMachine::Poker;
  std::string table;           // the table's id; empty for the machine's classic table
  PokerMistake poker;          // when machine is Poker
  BlackjackMistake blackjack;  // when machine is Blackjack
  double cost = 0;             // expected coins
  std::string date;            // YYYY-MM-DD
  int rightInARow = 0;         // drills played right since it was made
  bool operator==(const Mistake&) const = default;
};

// The machines' ids as they register them, which name them in the file too.
constexpr std::string_view RecordedMachineId(RecordedMachine m) {
  constexpr std::string_view kIds[] = {"poker", "keno", "blackjack"};
  return kIds[static_cast<int>(m)];
}

// Figures are kept per table: a machine's id alone for its classic game, or
// followed by ':' and a game's or rule set's id ("poker:jacks-9-6").
bool IsTableId(std::string_view table);
// The machine part of a table's id: "poker" for "poker:jacks-9-6".
std::string_view MachineOfTable(std::string_view table);
// The table a mistake was made at, its machine's id for the classic one.
std::string_view TableOf(const Mistake& mistake);

// Figures by table, the three machines' classic tables always first and the
// others in the order they came, so that a record is written back in the
// order it was read.
class FigureTable {
 public:
  struct Entry {
    std::string table;
    MachineFigures figures;
    // Fields a later version wrote and this one does not know, kept as
    // they were read (" name=value" each).
    std::string unknownFields;
    bool operator==(const Entry&) const = default;
  };

  FigureTable();
  // A table not yet in it is added at nought.
  Entry& EntryFor(std::string_view table);
  const Entry* Find(std::string_view table) const;
  MachineFigures& operator[](std::string_view table) { return EntryFor(table).figures; }
  MachineFigures& operator[](RecordedMachine m) { return (*this)[RecordedMachineId(m)]; }
  const MachineFigures& operator[](RecordedMachine m) const { return entries_[static_cast<int>(m)].figures; }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const FigureTable&) const = default;

 private:
  std::vector<Entry> entries_;
};

// A table's figures, nought when it has none.
MachineFigures FiguresFor(const FigureTable& all, std::string_view table);
// Every table of a machine added together.
MachineFigures MachineTotal(const FigureTable& all, RecordedMachine machine);

// How often a hand fell on a line of a poker game's chart (the line named
// by its words in English) and how often its hold was as good as the best.
struct ChartLineFigures {
  std::string table;
  std::string line;
  std::int64_t came = 0;
  std::int64_t right = 0;
  bool operator==(const ChartLineFigures&) const = default;
};

// The count drill's times in seconds a deck: the last drill's and the
// best; the mean is the count-drill table's seconds over its cards.
struct CountDrillTimes {
  double last = 0;
  double best = 0;
  bool operator==(const CountDrillTimes&) const = default;
};

struct Record {
  int language = 0;  // the session's language code, last played
  FigureTable lifetime;
  FigureTable lastSession;
  std::deque<Mistake> mistakes;  // oldest first, at most kKeptMistakes
  // Lines a later version wrote that this one cannot read (another line
  // kind, a mistake of a machine or with a field it does not know): kept
  // and written back as they were.
  std::vector<std::string> unknownLines;
  std::vector<ChartLineFigures> chartLines = {};  // lifetime, in the order they came
  std::optional<CountDrillTimes> drillTimes = {};  // none before the first drill

  void AddMistake(Mistake mistake);
  // Adds to the line's figures, a line not yet in them at the end.
  void AddChartLine(const ChartLineFigures& figures);
  bool operator==(const Record&) const = default;
};

inline MachineFigures& FiguresOf(FigureTable& all, RecordedMachine m) { return all[m]; }
inline const MachineFigures& FiguresOf(const FigureTable& all, RecordedMachine m) { return all[m]; }

}  // namespace zelvaro
