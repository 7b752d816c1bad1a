/*
 * Turns a Record into lines of text and back. FormatRecord writes the header, the language and the
 * facts of each kind, then the lines kept unread, then "end". ParseRecord cuts the text into lines
 * and words, gathers the name=value words in a Fields and has them checked by kind; one refused
 * line refuses the whole record. Lines of a form it does not know but may keep go to unknownLines
 * unchanged. Fields and words are views into the text being parsed, so what the Record keeps is
 * copied into strings of its own.
 */
#include "record/record_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "shell/report_format.h"

namespace zelvaro {
namespace {

// The order must follow the values of RecordedMachine: MistakeLine indexes this list by the enum's
// value, and MachineNamed turns an index back into the machine.
constexpr std::array<std::string_view, kRecordedMachines> kMachineNames = {
    RecordedMachineId(RecordedMachine::Poker), RecordedMachineId(RecordedMachine::Keno),
    RecordedMachineId(RecordedMachine::Blackjack)};
constexpr std::string_view kPlays = "HSDPR";  // R: surrender, where the rules allow it
// ParseMistake refuses coins outside 1 to 5 while MistakeLine writes them unchecked, so a machine
// with a higher stake needs this raised or its records no longer read back.
constexpr int kMaxCoins = 5;

// No cards are written as "-", because Cards refuses a field with nothing after the '='. The list
// {2, 15} becomes 2,15 without a blank, which would end the field.
std::string CardList(const std::vector<int>& cards) {
  if (cards.empty()) return "-";
  std::string text;
  for (int card : cards) {
    if (!text.empty()) text += ',';
    text += std::to_string(card);
  }
  return text;
}

// Minor errors are written as a pair or not at all, as ParseFigures wants them; without them it
// reads both as 0. The unknown fields already begin with a blank (see Fields::Others), so they are
// appended with no separator.
std::string FiguresLine(std::string_view kind, const FigureTable::Entry& e) {
  const MachineFigures& f = e.figures;
  return std::string(kind) + " " + e.table + " rounds=" + std::to_string(f.rounds) +
         " bet=" + std::to_string(f.coinsBet) + " won=" + std::to_string(f.coinsWon) +
         " judged=" + std::to_string(f.judged) + " best=" + std::to_string(f.best) +
         " cost=" + DecimalText(f.coinsCost, 6) +
         (f.minor > 0 ? " minor=" + std::to_string(f.minor) + " minorcost=" + DecimalText(f.minorCost, 6) : "") +
         e.unknownFields + "\n";
}

std::string MistakeLine(const Mistake& m) {
  std::string line = "mistake " + std::string(kMachineNames[static_cast<int>(m.machine)]);
  // An empty table stands for the machine's classic one and is left out of the line; ParseMistake
  // leaves it empty again when the field is missing.
  if (!m.table.empty()) line += " table=" + m.table;
  line += " date=" + m.date +
                     " cost=" + DecimalText(m.cost, 6) + " right=" + std::to_string(m.rightInARow);
  // Any machine but poker is written with the blackjack fields, so a mistake of a third machine
  // needs a branch here as well as in KnownMistake and ParseMistake.
  if (m.machine == RecordedMachine::Poker) {
    const PokerMistake& p = m.poker;
    line += " coins=" + std::to_string(p.coins) + " dealt=" + CardList({p.dealt.begin(), p.dealt.end()}) +
            " taken=" + std::to_string(p.taken) + " best=" + std::to_string(p.best);
  } else {
    const BlackjackMistake& b = m.blackjack;
    line += " coins=" + std::to_string(b.coins) + " up=" + std::to_string(b.upCard) + " player=" +
            CardList(b.player) + " seen=" + CardList(b.seen) + " taken=" + b.taken + " best=" + b.best +
            " split=" + (b.splitHand ? "1" : "0");
  }
  return line + "\n";
}

// A chart line's words with their blanks as '_', which they never hold.
std::string ChartLineLine(const ChartLineFigures& f) {
  // ParseRecord splits a line at its blanks, so words with blanks would fall apart into several
  // fields: "a b" is written as a_b and turned back on reading.
  std::string words = f.line;
  std::replace(words.begin(), words.end(), ' ', '_');
  return "chartline " + f.table + " came=" + std::to_string(f.came) + " right=" + std::to_string(f.right) +
         " line=" + words + "\n";
}

// ---- reading ----

std::vector<std::string_view> Split(std::string_view text, char separator) {
  // There is always at least one part, so callers may use the first without a check. Empty parts
  // are kept: "a,,b" gives "a", "" and "b", which lets the parsers refuse a doubled separator.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    // At the last part end is npos and the length is far too large; substr cuts it to what is left
    // of the text.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" is caught by comparing the end, and a number too large for 64 bits by the error. Both
// bounds are included.
std::optional<std::int64_t> Whole(std::string_view text, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// The fixed format takes no exponent, so "1e3" is refused for what follows the 1. from_chars does
// read "inf" and "nan", hence the test for a finite value.
std::optional<double> Cost(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
    return std::nullopt;
  }
  return value;
}

// Deck numbers 1..52; up to 53, the joker, where the table's deck has one.
std::optional<std::vector<int>> Cards(std::string_view text, std::int64_t highest = 52) {
  std::vector<int> cards;
  if (text == "-") return cards;
  for (std::string_view part : Split(text, ',')) {
    auto card = Whole(part, 1, highest);
    if (!card) return std::nullopt;
    cards.push_back(static_cast<int>(*card));
  }
  return cards;
}

// The length is tested first, so the fixed positions after it exist. The day may be up to 31
// whatever the month.
bool IsDate(std::string_view d) {
  if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
  return Whole(d.substr(0, 4), 1970, 9999) && Whole(d.substr(5, 2), 1, 12) && Whole(d.substr(8, 2), 1, 31);
}

// The name=value fields after a line's first words, each name once; a
// handful a line, so a list searched in order.
class Fields {
 public:
  // Refuses a second value for a name, which lets Has compare two sets of names by their size and
  // one search.
  bool Add(std::string_view name, std::string_view value) {
    if (contains(name)) return false;
    fields_.emplace_back(name, value);
    return true;
  }
  bool contains(std::string_view name) const { return Find(name) != nullptr; }
  void Remove(std::string_view name) {
    std::erase_if(fields_, [name](const auto& field) { return field.first == name; });
  }
  // The name must be there, since Find's null is dereferenced here: callers test contains or Has
  // first.
  std::string_view at(std::string_view name) const { return *Find(name); }
  std::size_t size() const { return fields_.size(); }
  // Those not among `known`, as written: " name=value" each.
  std::string Others(std::span<const std::string_view> known) const {
    std::string text;
    for (const auto& [n, v] : fields_) {
      if (std::find(known.begin(), known.end(), n) == known.end()) text += " " + std::string(n) + "=" + std::string(v);
    }
    return text;
  }

 private:
  const std::string_view* Find(std::string_view name) const {
    for (const auto& [n, v] : fields_) {
      if (n == name) return &v;
    }
    return nullptr;
  }
  std::vector<std::pair<std::string_view, std::string_view>> fields_;
};

// Splits each word at its first '=', so a value may hold another one or be empty, but a name may
// not be empty. Two blanks in a row leave an empty word, which has no '=' and fails the line.
std::optional<Fields> FieldsOf(const std::vector<std::string_view>& words, std::size_t first) {
  Fields fields;
  for (std::size_t i = first; i < words.size(); ++i) {
    std::size_t eq = words[i].find('=');
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    if (!fields.Add(words[i].substr(0, eq), words[i].substr(eq + 1))) return std::nullopt;
  }
  return fields;
}

std::optional<int> MachineNamed(std::string_view name) {
  for (int m = 0; m < kRecordedMachines; ++m) {
    if (kMachineNames[m] == name) return m;
  }
  return std::nullopt;
}

constexpr std::string_view kDrillTimesKind = "count-drill-times";

constexpr std::string_view kDrillTimesFields[] = {"last", "best"};

// The count drill's last and best seconds a deck.
std::optional<CountDrillTimes> ParseDrillTimes(const Fields& f) {
  // Both fields must be present, which ParseRecord has tested with Has. The best can't be slower
  // than the last, because the last run counts towards the best: last=24.50 best=21.75 passes, the
  // reverse does not.
  auto last = Cost(f.at("last"));
  auto best = Cost(f.at("best"));
  if (!last || !best || *best > *last) return std::nullopt;
  return CountDrillTimes{*last, *best};
}

// Far below the limit of 64 bits, so a difference of two accepted counts, as judged less best
// below, can't overflow.
constexpr std::int64_t kCountLimit = std::int64_t{1} << 53;
constexpr std::string_view kFigureFields[] = {"rounds", "bet", "won", "judged", "best", "cost"};
// Written where there are minor errors; a record without them has none.
constexpr std::string_view kFigureAndMinorFields[] = {"rounds", "bet",  "won",   "judged",
                                                      "best",   "cost", "minor", "minorcost"};

// The six figures and the minor errors; fields a later version added are
// kept beside them.
std::optional<FigureTable::Entry> ParseFigures(std::string_view table, const Fields& f) {
  // Missing figures are looked for before any is read, since at needs the name to be there. Extra
  // names are no error here.
  for (std::string_view name : kFigureFields) {
    if (!f.contains(name)) return std::nullopt;
  }
  auto rounds = Whole(f.at("rounds"), 0, kCountLimit);
  auto bet = Whole(f.at("bet"), 0, kCountLimit);
  auto won = Whole(f.at("won"), 0, kCountLimit);
  auto judged = Whole(f.at("judged"), 0, kCountLimit);
  auto best = Whole(f.at("best"), 0, kCountLimit);
  auto cost = Cost(f.at("cost"));
  if (!rounds || !bet || !won || !judged || !best || !cost || *best > *judged) return std::nullopt;
  std::optional<std::int64_t> minor = 0;
  std::optional<double> minorCost = 0;
  if (f.contains("minor") || f.contains("minorcost")) {
    if (!f.contains("minor") || !f.contains("minorcost")) return std::nullopt;
    // A minor error is a judged decision that was not best, so with judged=12 and best=10 there
    // can be at most 2. The test above, that best is not over judged, keeps this range from being
    // negative.
    minor = Whole(f.at("minor"), 0, *judged - *best);
    minorCost = Cost(f.at("minorcost"));
    if (!minor || !minorCost) return std::nullopt;
  }
  // The figures are given by position, so their order must be that of MachineFigures' members. The
  // minor fields count as known even though they are optional; otherwise they would also be kept
  // as unknown and be written twice.
  return FigureTable::Entry{std::string(table),
                            {*rounds, *bet, *won, *judged, *best, *cost, *minor, *minorCost},
                            f.Others(kFigureAndMinorFields)};
}

// The cards index the array directly and must already be within 1 to 53, as Cards has checked.
bool AllDifferent(const std::vector<int>& cards) {
  std::array<bool, 54> seen{};
  for (int card : cards) {
    if (seen[card]) return false;
    seen[card] = true;
  }
  return true;
}

std::optional<char> PlayLetter(std::string_view text) {
  if (text.size() != 1 || kPlays.find(text[0]) == std::string_view::npos) return std::nullopt;
  return text[0];
}

// True when the fields are these names and no others. No name can be in Fields twice, so equal
// sizes and each name found are enough.
bool Has(const Fields& f, std::span<const std::string_view> names) {
  if (f.size() != names.size()) return false;
  for (std::string_view name : names) {
    if (!f.contains(name)) return false;
  }
  return true;
}

constexpr std::string_view kPokerFields[] = {"date", "cost", "right", "coins", "dealt", "taken", "best"};
constexpr std::string_view kBlackjackFields[] = {"date",   "cost", "right", "coins", "up",
                                                 "player", "seen", "taken", "best",  "split"};

// A mistake line this version can deal again: a poker or blackjack one with
// no field but its own (and the table, when not the classic one).
bool KnownMistake(std::optional<int> machine, const Fields& f) {
  // A machine name that was not found compares unequal to both, so a true result also tells the
  // caller that the machine has a value.
  if (machine != static_cast<int>(RecordedMachine::Poker) && machine != static_cast<int>(RecordedMachine::Blackjack)) {
    return false;
  }
  const std::span<const std::string_view> known =
      machine == static_cast<int>(RecordedMachine::Poker) ? std::span<const std::string_view>(kPokerFields)
                                                          : std::span<const std::string_view>(kBlackjackFields);
  // A field that is missing does not make a mistake unknown: the line still counts as known here,
  // and ParseMistake then refuses the record. An extra field, say " hint=1", makes it unknown and
  // the line is kept.
  std::string others = f.Others(known);
  return others.empty() || (f.contains("table") && others == " table=" + std::string(f.at("table")));
}

// The fields are taken by value because the table's is removed once read, leaving exactly the
// names that Has compares.
std::optional<Mistake> ParseMistake(int machine, Fields f) {
  Mistake m;
  m.machine = static_cast<RecordedMachine>(machine);
  if (f.contains("table")) {
    const std::string_view table = f.at("table");
    // The table must belong to the machine named on the line, so a poker mistake at a blackjack
    // table is refused.
    if (!IsTableId(table) || MachineOfTable(table) != kMachineNames[machine]) return std::nullopt;
    m.table = std::string(table);
    f.Remove("table");
  }
  if (m.machine == RecordedMachine::Poker) {
    if (!Has(f, kPokerFields)) return std::nullopt;
    // A poker game's table other than the classic one may deal the joker.
    auto dealt = Cards(f.at("dealt"), m.table.empty() ? 52 : 53);
    auto coins = Whole(f.at("coins"), 1, kMaxCoins);
    auto taken = Whole(f.at("taken"), 0, 31);
    auto best = Whole(f.at("best"), 0, 31);
    // A play equal to the best one is no mistake, so such a line is damaged. The count of five is
    // tested before the copy below, which relies on it to fit the array.
    if (!dealt || dealt->size() != 5 || !AllDifferent(*dealt) || !coins || !taken || !best || *taken == *best) {
      return std::nullopt;
    }
    std::copy(dealt->begin(), dealt->end(), m.poker.dealt.begin());
    m.poker.coins = static_cast<int>(*coins);
    m.poker.taken = static_cast<unsigned>(*taken);
    m.poker.best = static_cast<unsigned>(*best);
  } else if (m.machine == RecordedMachine::Blackjack) {
    if (!Has(f, kBlackjackFields)) return std::nullopt;
    auto coins = Whole(f.at("coins"), 1, kMaxCoins);
    auto up = Whole(f.at("up"), 1, 52);
    auto player = Cards(f.at("player"));
    auto seen = Cards(f.at("seen"));
    auto taken = PlayLetter(f.at("taken"));
    auto best = PlayLetter(f.at("best"));
    auto split = Whole(f.at("split"), 0, 1);
    if (!coins || !up || !player || !seen || !taken || !best || !split || *taken == *best) return std::nullopt;
    std::vector<int> all = *player;
    all.push_back(static_cast<int>(*up));
    all.insert(all.end(), seen->begin(), seen->end());
    // A shoe of several decks holds a card more than once: only the classic
    // table's one deck has each card once.
    const bool oneDeck = m.table.empty();
    // A hand from a split may hold a single card, any other at least two. With up=13, player=2,15
    // and seen=4,17 the classic table sees five different cards and accepts them; a second 13
    // among them would be refused.
    if (player->empty() || (!*split && player->size() < 2) || (oneDeck && !AllDifferent(all))) return std::nullopt;
    m.blackjack = {*player, static_cast<int>(*up), *seen, static_cast<int>(*coins), *taken, *best, *split == 1};
  }
  auto cost = Cost(f.at("cost"));
  // A count equal to kDrilledOut is valid: NextDrillMistake deals those below it, and one more
  // right round can bring them up to it.
  auto right = Whole(f.at("right"), 0, kDrilledOut);
  if (!cost || !right || !IsDate(f.at("date"))) return std::nullopt;
  m.cost = *cost;
  m.rightInARow = static_cast<int>(*right);
  m.date = std::string(f.at("date"));
  return m;
}

}  // namespace

// The order within each list is kept, which matters for the mistakes, as NextDrillMistake takes
// the first that fits.
std::string FormatRecord(const Record& record) {
  std::string text = std::string(kRecordHeader) + "\n";
  text += "language " + std::to_string(record.language) + "\n";
  for (const FigureTable::Entry& e : record.lifetime) text += FiguresLine("lifetime", e);
  for (const FigureTable::Entry& e : record.lastSession) text += FiguresLine("session", e);
  for (const Mistake& mistake : record.mistakes) text += MistakeLine(mistake);
  for (const ChartLineFigures& line : record.chartLines) text += ChartLineLine(line);
  if (record.drillTimes) {
    text += std::string(kDrillTimesKind) + " last=" + DecimalText(record.drillTimes->last, 2) +
            " best=" + DecimalText(record.drillTimes->best, 2) + "\n";
  }
  for (const std::string& line : record.unknownLines) text += line + "\n";
  return text + "end\n";
}

std::optional<Record> ParseRecord(std::string_view text) {
  // The last newline is taken off before splitting, or it would leave an empty line after "end"
  // and the test for "end" would fail.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  text.remove_suffix(1);
  std::vector<std::string_view> lines = Split(text, '\n');
  // The smallest record is three lines: the header, the language and "end".
  if (lines.size() < 3 || lines.front() != kRecordHeader || lines.back() != "end") return std::nullopt;
  Record record;
  std::vector<std::string_view> lifetime, session;  // the tables read so far
  bool language = false;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::vector<std::string_view> words = Split(lines[i], ' ');
    if (words[0] == "language") {
      auto code = words.size() == 2 && !language ? Whole(words[1], 0, 1) : std::nullopt;
      if (!code) return std::nullopt;
      record.language = static_cast<int>(*code);
      language = true;
    } else if (words[0] == "lifetime" || words[0] == "session") {
      const bool isLifetime = words[0] == "lifetime";
      // A table may have one lifetime and one session line, but not two of a kind, so the names
      // read are kept apart for each.
      std::vector<std::string_view>& seen = isLifetime ? lifetime : session;
      auto fields = words.size() >= 3 && IsTableId(words[1]) ? FieldsOf(words, 2) : std::nullopt;
      auto entry = fields ? ParseFigures(words[1], *fields) : std::nullopt;
      if (!entry || std::find(seen.begin(), seen.end(), words[1]) != seen.end()) return std::nullopt;
      seen.push_back(words[1]);
      (isLifetime ? record.lifetime : record.lastSession).EntryFor(words[1]) = std::move(*entry);
    } else if (words[0] == "mistake") {
      auto fields = words.size() >= 3 ? FieldsOf(words, 2) : std::nullopt;
      if (!fields) return std::nullopt;
      auto machine = MachineNamed(words[1]);
      // This must come before ParseMistake: a mistake of another kind is kept as text, while one
      // of a known kind with a bad value refuses the record.
      if (!KnownMistake(machine, *fields)) {
        record.unknownLines.emplace_back(lines[i]);
        continue;
      }
      auto mistake = ParseMistake(*machine, *fields);
      // Just the mistakes that were understood count towards the limit; those kept as text do not.
      if (!mistake || record.mistakes.size() >= kKeptMistakes) return std::nullopt;
      record.mistakes.push_back(std::move(*mistake));
    } else if (words[0] == "chartline") {
      constexpr std::string_view kChartLineFields[] = {"came", "right", "line"};
      auto fields = words.size() >= 3 && IsTableId(words[1]) ? FieldsOf(words, 2) : std::nullopt;
      if (!fields) return std::nullopt;
      if (!Has(*fields, kChartLineFields)) {
        record.unknownLines.emplace_back(lines[i]);
        continue;
      }
      auto came = Whole(fields->at("came"), 1, kCountLimit);
      auto right = Whole(fields->at("right"), 0, kCountLimit);
      std::string line(fields->at("line"));
      std::replace(line.begin(), line.end(), '_', ' ');
      // The words are compared after their blanks are back, in the form the record holds them.
      const bool twice = std::any_of(record.chartLines.begin(), record.chartLines.end(), [&](const auto& f) {
        return f.table == words[1] && f.line == line;
      });
      if (!came || !right || *right > *came || line.empty() || twice) return std::nullopt;
      record.chartLines.push_back({std::string(words[1]), line, *came, *right});
    } else if (words[0] == kDrillTimesKind) {
      auto fields = FieldsOf(words, 1);
      if (!fields || record.drillTimes) return std::nullopt;
      if (!Has(*fields, kDrillTimesFields)) {
        record.unknownLines.emplace_back(lines[i]);  // with a field a later version added
        continue;
      }
      record.drillTimes = ParseDrillTimes(*fields);
      if (!record.drillTimes) return std::nullopt;
    } else if (IsTableId(words[0]) && words[0] != "end" && words[0].find(':') == std::string_view::npos) {
      // Keeps a line whose first word has the form of a table id without a colon. An "end" before
      // the last line is refused here, so two records joined together are not read as one.
      record.unknownLines.emplace_back(lines[i]);  // a kind of line a later version writes
    } else {
      return std::nullopt;
    }
  }
  // The other kinds of line may be missing, but the language must have been given once.
  if (!language) return std::nullopt;
  return record;
}

}  // namespace zelvaro
