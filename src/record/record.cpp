/*
 * Keeps the figures and mistakes of a player's record in order as new ones arrive. The table id
 * links them: the part before the colon names the machine, and entries are found by scanning for
 * the whole id. New entries go at the end, so earlier ones hold their places.
 */
#include "record/record.h"

namespace zelvaro {
namespace {

// Lower-case letters, digits and '-', '.' or '_' inside: what a machine, a
// game or a rule set registers as its id.
bool IsIdWord(std::string_view word) {
  // Refusing an empty word makes IsTableId turn down "poker:" and ":jacks-9-6".
  if (word.empty()) return false;
  for (char c : word) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letter && c != '-' && c != '.' && c != '_') return false;
  }
  return true;
}

}  // namespace

MachineFigures& MachineFigures::operator+=(const MachineFigures& o) {
  rounds += o.rounds;
  coinsBet += o.coinsBet;
  coinsWon += o.coinsWon;
  judged += o.judged;
  best += o.best;
  coinsCost += o.coinsCost;
  minor += o.minor;
  minorCost += o.minorCost;
  return *this;
}

bool IsTableId(std::string_view table) {
  const std::size_t colon = table.find(':');
  if (colon == std::string_view::npos) return IsIdWord(table);
  // Splits at the first colon; a second one lands in the right half, where IsIdWord refuses it.
  return IsIdWord(table.substr(0, colon)) && IsIdWord(table.substr(colon + 1));
}

// Without a colon find gives npos, and substr then returns the whole id. The result is a view into
// the caller's text.
std::string_view MachineOfTable(std::string_view table) { return table.substr(0, table.find(':')); }

std::string_view TableOf(const Mistake& mistake) {
  return mistake.table.empty() ? RecordedMachineId(mistake.machine) : std::string_view(mistake.table);
}

// Entries must stand in the enum's order, because the const operator[] uses the machine's number
// as an index.
FigureTable::FigureTable() {
  for (int m = 0; m < kRecordedMachines; ++m) {
    entries_.push_back({std::string(RecordedMachineId(static_cast<RecordedMachine>(m))), {}, {}});
  }
}

FigureTable::Entry& FigureTable::EntryFor(std::string_view table) {
  for (Entry& e : entries_) {
    if (e.table == table) return e;
  }
  // Adding an entry may move the others, so references and pointers to entries taken earlier must
  // not be used after it.
  return entries_.emplace_back(Entry{std::string(table), {}, {}});
}

const FigureTable::Entry* FigureTable::Find(std::string_view table) const {
  for (const Entry& e : entries_) {
    if (e.table == table) return &e;
  }
  return nullptr;
}

MachineFigures FiguresFor(const FigureTable& all, std::string_view table) {
  const FigureTable::Entry* e = all.Find(table);
  return e != nullptr ? e->figures : MachineFigures{};
}

MachineFigures MachineTotal(const FigureTable& all, RecordedMachine machine) {
  MachineFigures total;
  for (const FigureTable::Entry& e : all) {
    // Both "poker" and "poker:jacks-9-6" count towards Poker.
    if (MachineOfTable(e.table) == RecordedMachineId(machine)) total += e.figures;
  }
  return total;
}

void Record::AddMistake(Mistake mistake) {
  mistakes.push_back(std::move(mistake));
  while (mistakes.size() > kKeptMistakes) mistakes.pop_front();
}

// Table and line together are the key, since two games' charts may word a line alike.
void Record::AddChartLine(const ChartLineFigures& figures) {
  for (ChartLineFigures& f : chartLines) {
    if (f.table != figures.table || f.line != figures.line) continue;
    f.came += figures.came;
    f.right += figures.right;
    return;
  }
  chartLines.push_back(figures);
}

}  // namespace zelvaro
