/*
 * Prints a player's record as fixed-width text, in English or Spanish: figures by machine and
 * game, rates per 100 decisions, minor errors, chart lines, card counting and the costliest
 * mistakes. WriteRecordReport prints the whole record and WriteLifetimeBeside a shorter form
 * without title or mistake list. WriteRecordSummary chooses between a drill's line, that shorter
 * form and a notice. The words are looked up by language and handed down to the part writers,
 * which read the record's figure tables by ids such as "poker:jacks-9-6". The per 100 and counting
 * parts write their own leading blank line, and nothing at all when they are empty.
 */
#include "record/record_report.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "shell/cp437.h"
#include "shell/report_format.h"
#include "shell/types.h"

namespace zelvaro {
namespace {

// Indexed by the value of RecordedMachine, so the order here must follow that enum. The names are
// the same in both languages.
constexpr std::array<std::string_view, kRecordedMachines> kMachineNames = {"Video Poker", "Video Keno",
                                                                         "Video Blackjack"};

// Filled by position: kEnglish and kSpanish must list their strings in exactly this member order.
// Two strings swapped in one of them still compile and show only as wrong words in the output, so
// a new member needs its string at the same place in both.
struct Words {
  std::string_view title, noRecord, lifetime, rounds, bet, won, ret, judged, best, cost;
  std::string_view per100, mistakesSession, costSession, lifetimeColumn;
  std::string_view costliest, noMistakes, coin, coins, costOf, discarded, bestDiscard, none, kept, against, bestPlay;
  std::string_view drillRight, notKept, minorErrors, chartLines;
  std::array<std::string_view, 5> plays;  // H S D P R
  std::string_view counting, judgedCount, right, rate, runningCount, indexPlays, countDrill, secondsADeck, last, bestTime,
      mean, missedHeading, hard, soft, pair, chart, missed, of;
};

constexpr Words kEnglish = {
    "Zelvaro record", "Nothing played with the coach yet.", "Lifetime", "Rounds", "Coins bet", "Coins won",
    "Return", "Judged", "Best", "Cost",
    "Per 100", "Mistakes, session", "Cost, session", "lifetime",
    "The ten costliest mistakes", "No mistakes recorded.", "coin", "coins", "cost", "discarded", "best: discard",
    "none", "kept all", "against", "best:",
    "Drill situations played right: ", "Lifetime figures not kept: the record could not be written.",
    "Minor errors", "Chart lines played right, worst first",
    {"Hit", "Stand", "Double Down", "Split Pair", "Surrender"},
    "Card counting", "Judged", "Right", "Rate", "Running count", "Index plays", "Count drill",
    "Seconds a deck:", "last", "best", "mean", "Index plays missed, worst first", "hard", "soft", "pair", "chart",
    "missed", "of"};

constexpr Words kSpanish = {
    "Registro de Zelvaro", "Nada jugado con el entrenador todavia.", "En total", "Rondas", "Apostadas", "Ganadas",
    "Retorno", "Juzgadas", "Mejores", "Costo",
    "Por 100", "Errores, sesion", "Costo, sesion", "en total",
    "Los diez errores mas costosos", "Ningun error registrado.", "moneda", "monedas", "costo", "descontinuo",
    "mejor: descontinuar", "ninguna", "mantuvo todas", "contra", "mejor:",
    "Situaciones de practica bien jugadas: ", "Cifras en total no guardadas: no se pudo escribir el registro.",
    "Errores leves", "Lineas de la tabla bien jugadas, la peor primero",
    {"Pegar", "Parar", "Doble Judada", "Par Dividio", "Rendirse"},
    "Cuenta de cartas", "Juzgadas", "Bien", "Tasa", "Cuenta corriente", "Jugadas de indice",
    "Practica de cuenta", "Segundos por mazo:", "ultima", "mejor", "media",
    "Jugadas de indice falladas, las peores primero", "duro", "blando", "par", "tabla", "falladas", "de"};

// Only language 1 is Spanish; every other value falls back to English.
const Words& WordsFor(int language) { return language == 1 ? kSpanish : kEnglish; }

// Left- or right-aligned in a field of display columns (UTF-8 aware).
std::size_t Columns(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
  // characters, each taken as one column wide. "A♠" is four bytes but two columns.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}
// Text already as wide as the field comes back whole, not cut, and would push the columns after it
// to the right. Callers with long names must therefore check first.
std::string Left(std::string_view text, std::size_t width) {
  std::string out(text);
  if (Columns(text) < width) out.append(width - Columns(text), ' ');
  return out;
}
std::string Right(std::string_view text, std::size_t width) {
  std::string out;
  if (Columns(text) < width) out.append(width - Columns(text), ' ');
  return out + std::string(text);
}

// A count in a column of `width`, a blank before it: grouped by commas,
// or in millions ("988M") where that would not fit.
std::string Count(std::int64_t n, std::size_t width) {
  // The comparison is strict so that one column stays blank between neighbours: "12,345" has six
  // characters and still fits a width of 7. The last form, in thousands of millions, is returned
  // without checking its width.
  std::string text = GroupedText(static_cast<double>(n), 0);
  if (text.size() < width) return text;
  text = GroupedText(static_cast<double>(n) / 1e6, 0) + "M";
  return text.size() < width ? text : GroupedText(static_cast<double>(n) / 1e9, 0) + "G";
}

// Two decimals while they fit, else whole coins through Count. Adding 0.5 before the cast rounds
// to the nearest coin: 12345.67 becomes 12346.
std::string Coins(double coins, std::size_t width) {
  std::string text = DecimalText(coins, 2);
  return text.size() < width ? text : Count(static_cast<std::int64_t>(coins + 0.5), width);
}

// Keno has no decisions to judge, so its rows end before the judged, best and cost columns and it
// gets no row in the per 100 table.
bool Decides(int machine) { return machine != static_cast<int>(RecordedMachine::Keno); }

// Each machine's row adds up all its tables.
std::array<MachineFigures, kRecordedMachines> ByMachine(const FigureTable& all) {
  // Index m of the result is the machine with that enum value, the same index kMachineNames uses.
  std::array<MachineFigures, kRecordedMachines> figures;
  for (int m = 0; m < kRecordedMachines; ++m) figures[m] = MachineTotal(all, static_cast<RecordedMachine>(m));
  return figures;
}

// The widths 15, 7, 10, 10, 11, 9, 8 and 8 add up to 78 columns. WriteFiguresTable's heading
// repeats them, so a width changed here must be changed there too.
void WriteFiguresRow(std::ostream& out, std::string_view name, const MachineFigures& f, bool decides) {
  // A name too long for its column stands on a line of its own.
  if (Columns(name) > 15) {
    out << name << '\n';
    name = {};
  }
  // The return is coins won over coins bet, with "-" in its place when nothing was bet, which
  // avoids a division by zero.
  out << Left(name, 15) << Right(Count(f.rounds, 7), 7) << Right(Count(f.coinsBet, 10), 10)
      << Right(Count(f.coinsWon, 10), 10)
      << Right(f.coinsBet > 0 ? PercentText(static_cast<double>(f.coinsWon) / f.coinsBet) : "-", 11);
  if (decides) out << Right(Count(f.judged, 9), 9) << Right(Count(f.best, 8), 8) << Right(Coins(f.coinsCost, 8), 8);
  out << '\n';
}

// The game or rule set of a table other than a machine's classic one.
std::string_view GameOfTable(std::string_view table) {
  // What follows the first colon: "poker:jacks-9-6" gives "jacks-9-6", and a plain "poker" gives
  // an empty view. The result points into the argument's text, so the table's id must outlive it.
  const std::size_t colon = table.find(':');
  return colon == std::string_view::npos ? std::string_view() : table.substr(colon + 1);
}

// Each machine's row adds up its tables; when it was played at more than
// its classic one, a row of each table follows it, so no two games' figures
// are only seen mixed.
void WriteFiguresTable(std::ostream& out, const Words& w, std::string_view heading, const FigureTable& all) {
  const auto figures = ByMachine(all);
  out << Left(heading, 15) << Right(w.rounds, 7) << Right(w.bet, 10) << Right(w.won, 10) << Right(w.ret, 11)
      << Right(w.judged, 9) << Right(w.best, 8) << Right(w.cost, 8) << '\n';
  for (int m = 0; m < kRecordedMachines; ++m) {
    const MachineFigures& f = figures[m];
    if (f.rounds == 0) continue;
    WriteFiguresRow(out, kMachineNames[m], f, Decides(m));
    const std::string_view machine = RecordedMachineId(static_cast<RecordedMachine>(m));
    // Pointers into `all`, valid because the table is not changed while it is printed.
    std::vector<const FigureTable::Entry*> tables;
    for (const FigureTable::Entry& e : all) {
      if (MachineOfTable(e.table) == machine && e.figures.rounds > 0) tables.push_back(&e);
    }
    // With the classic table alone, its row would repeat the machine's total just printed. A
    // single table of another game still gets its row, since otherwise nothing would name that
    // game.
    if (tables.size() == 1 && tables[0]->table == machine) continue;
    for (const FigureTable::Entry* e : tables) {
      const std::string_view game = GameOfTable(e->table);
      WriteFiguresRow(out, "  " + std::string(game.empty() ? "classic" : game), e->figures, Decides(m));
    }
  }
}

// Three mistakes in 150 judged decisions give 100 * 3 / 150 = 2 per 100. With no decision judged
// there is no rate, and "-" is shown.
std::string Per100(std::int64_t judged, double amount, int decimals) {
  return judged > 0 ? DecimalText(100 * amount / static_cast<double>(judged), decimals) : "-";
}

// The lifetime figures choose the rows and the session only fills in its columns. A machine judged
// in the past but not in the last session is therefore still listed, with "-" for the session.
void WritePer100Table(std::ostream& out, const Words& w, const FigureTable& sessionTables,
                      const FigureTable& lifetimeTables) {
  const auto session = ByMachine(sessionTables);
  const auto lifetime = ByMachine(lifetimeTables);
  out << Left(w.per100, 15) << Right(w.mistakesSession, 20) << Right(w.lifetimeColumn, 10)
      << Right(w.costSession, 20) << Right(w.lifetimeColumn, 10) << '\n';
  // Used for machine totals and for single games alike. The count of mistakes is not stored as
  // such: it is judged decisions less those as good as the best.
  const auto row = [&](std::string_view name, const MachineFigures& s, const MachineFigures& l) {
    if (Columns(name) > 15) {
      out << name << '\n';
      name = {};
    }
    out << Left(name, 15) << Right(Per100(s.judged, static_cast<double>(s.judged - s.best), 2), 20)
        << Right(Per100(l.judged, static_cast<double>(l.judged - l.best), 2), 10)
        << Right(Per100(s.judged, s.coinsCost, 4), 20) << Right(Per100(l.judged, l.coinsCost, 4), 10) << '\n';
  };
  for (int m = 0; m < kRecordedMachines; ++m) {
    if (!Decides(m) || lifetime[m].judged == 0) continue;
    row(kMachineNames[m], session[m], lifetime[m]);
    // Each game's own rates when the machine was judged at more than one.
    const std::string_view machine = RecordedMachineId(static_cast<RecordedMachine>(m));
    std::vector<const FigureTable::Entry*> tables;
    for (const FigureTable::Entry& e : lifetimeTables) {
      if (MachineOfTable(e.table) == machine && e.figures.judged > 0) tables.push_back(&e);
    }
    if (tables.size() == 1 && tables[0]->table == machine) continue;
    for (const FigureTable::Entry* e : tables) {
      const std::string_view game = GameOfTable(e->table);
      // The session's figures are looked up by the same table id as the lifetime's, so a row
      // compares one game with itself.
      row("  " + std::string(game.empty() ? "classic" : game), FiguresFor(sessionTables, e->table), e->figures);
    }
  }
}

// The suit symbol is a CP437 character and has to be converted to UTF-8 before it joins the rest
// of the text.
std::string CardText(int number) {
  const Card card = Card::FromNumber(number);
  return std::string(card.RankText()) + Utf8FromCp437(card.SuitSymbol());
}

std::string CardsText(const std::vector<int>& cards) {
  std::string text;
  for (int card : cards) text += (text.empty() ? "" : " ") + CardText(card);
  return text;
}

// Bit 0 of the mask stands for the first card, bit 4 for the fifth. A mask of 18 (binary 10010)
// gives "2 5", and an empty mask gives the word for none.
std::string PositionsText(unsigned discard, const Words& w) {
  std::string text;
  for (int p = 1; p <= 5; ++p) {
    if (discard & (1u << (p - 1))) text += (text.empty() ? "" : " ") + std::to_string(p);
  }
  return text.empty() ? std::string(w.none) : text;
}

// The letter's place in "HSDPR" is the index into Words::plays, so both orders must stay the same.
// Only capitals match; an unknown letter gives an empty word.
std::string_view PlayWord(const Words& w, char play) {
  const std::size_t i = std::string_view("HSDPR").find(play);
  return i == std::string_view::npos ? std::string_view() : w.plays[i];
}

// The machine tag decides which half of the Mistake is read: poker for Video Poker, blackjack for
// anything else. In a poker hand, discarding nothing reads as "kept all" when it was the player's
// choice, and as "none" when it was the best play.
std::string Situation(const Mistake& m, const Words& w) {
  if (m.machine == RecordedMachine::Poker) {
    const PokerMistake& p = m.poker;
    const std::string taken =
        p.taken == 0 ? std::string(w.kept) : std::string(w.discarded) + " " + PositionsText(p.taken, w);
    return CardsText({p.dealt.begin(), p.dealt.end()}) + ": " + taken + "; " + std::string(w.bestDiscard) + " " +
           PositionsText(p.best, w);
  }
  const BlackjackMistake& b = m.blackjack;
  return CardsText(b.player) + " " + std::string(w.against) + " " + CardText(b.upCard) + ": " +
         std::string(PlayWord(w, b.taken)) + "; " + std::string(w.bestPlay) + " " + std::string(PlayWord(w, b.best));
}

void WriteCostliest(std::ostream& out, const Words& w, const std::deque<Mistake>& mistakes) {
  out << w.costliest << '\n';
  if (mistakes.empty()) {
    out << "  " << w.noMistakes << '\n';
    return;
  }
  // Sorting pointers leaves the record's own order of mistakes untouched. The sort runs upwards in
  // cost from the back of the list, which puts the dearest in front: costs 0.1, 0.5, 0.3 come out
  // as 0.5, 0.3, 0.1.
  std::vector<const Mistake*> order;
  for (const Mistake& m : mistakes) order.push_back(&m);
  // The costliest first; among equals the latest.
  std::stable_sort(order.rbegin(), order.rend(), [](const Mistake* a, const Mistake* b) { return a->cost < b->cost; });
  const std::size_t shown = std::min<std::size_t>(order.size(), kCostliestShown);
  for (std::size_t i = 0; i < shown; ++i) {
    const Mistake& m = *order[i];
    const int coins = m.machine == RecordedMachine::Poker ? m.poker.coins : m.blackjack.coins;
    const std::string_view game = GameOfTable(m.table);
    out << Right(std::to_string(i + 1), 2) << ". " << m.date << "  " << kMachineNames[static_cast<int>(m.machine)]
        << (game.empty() ? "" : " " + std::string(game)) << ", " << coins << ' '
        << (coins == 1 ? w.coin : w.coins) << ", " << w.costOf << ' ' << DecimalText(m.cost, 4) << '\n';
    out << "    " << Situation(m, w) << '\n';
  }
}

// Looks at rounds, not decisions, so a record with keno alone counts as played.
bool AnythingPlayed(const Record& r) {
  const auto figures = ByMachine(r.lifetime);
  return std::any_of(figures.begin(), figures.end(), [](const MachineFigures& f) { return f.rounds > 0; });
}

// Keno is left out, so a player of keno alone gets no per 100 part.
bool AnythingJudged(const Record& r) {
  const auto figures = ByMachine(r.lifetime);
  for (int m = 0; m < kRecordedMachines; ++m) {
    if (Decides(m) && figures[m].judged > 0) return true;
  }
  return false;
}

// The rates per 100 decisions, with the blank line before them; nothing at
// all while no decision has been judged, so no heading stands alone.
// The errors cheaper than the coach's warning threshold, counted apart
// from the others, with what they cost: only where there were some.
void WriteMinorErrors(std::ostream& out, const Words& w, const Record& r) {
  // Unlike the per 100 table, whose column widths it shares, this one shows plain counts and
  // coins, not rates.
  const auto session = ByMachine(r.lastSession);
  const auto lifetime = ByMachine(r.lifetime);
  bool any = false;
  // The lifetime count decides both whether the table appears and which machines are in it; the
  // session's columns may well be zero.
  for (int m = 0; m < kRecordedMachines; ++m) any = any || lifetime[m].minor > 0;
  if (!any) return;
  out << '\n'
      << Left(w.minorErrors, 15) << Right(w.mistakesSession, 20) << Right(w.lifetimeColumn, 10)
      << Right(w.costSession, 20) << Right(w.lifetimeColumn, 10) << '\n';
  for (int m = 0; m < kRecordedMachines; ++m) {
    if (lifetime[m].minor == 0) continue;
    out << Left(kMachineNames[m], 15) << Right(Count(session[m].minor, 20), 20)
        << Right(Count(lifetime[m].minor, 10), 10) << Right(DecimalText(session[m].minorCost, 4), 20)
        << Right(DecimalText(lifetime[m].minorCost, 4), 10) << '\n';
  }
}

// Each table's chart lines (a poker game's) or cells (blackjack's): how
// often a decision fell on each and how often it was played right, the
// lowest share first, ten at most.
constexpr std::size_t kChartLinesShown = 10;
void WriteChartLines(std::ostream& out, const Words& w, const Record& r) {
  // Table ids in the order they first appear in the record, each once, so that every table gets
  // one block.
  std::vector<std::string> tables;
  for (const ChartLineFigures& f : r.chartLines) {
    if (std::find(tables.begin(), tables.end(), f.table) == tables.end()) tables.push_back(f.table);
  }
  for (const std::string& table : tables) {
    std::vector<const ChartLineFigures*> lines;
    for (const ChartLineFigures& f : r.chartLines) {
      if (f.table == table) lines.push_back(&f);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const ChartLineFigures* a, const ChartLineFigures* b) {
      // Compares right/came of both lines by cross-multiplying, without division or rounding. For
      // 3/4 against 2/3 the products are 9 and 8, so 2/3 comes first. Equal shares put the line
      // met more often first: 4/8 before 1/2.
      const std::int64_t left = a->right * b->came, right = b->right * a->came;
      return left != right ? left < right : a->came > b->came;
    });
    const std::string_view game = GameOfTable(table);
    // The id is replaced by the machine's printed name; an id that matches no machine is printed
    // as it stands.
    std::string_view machine = MachineOfTable(table);
    for (int m = 0; m < kRecordedMachines; ++m) {
      if (RecordedMachineId(static_cast<RecordedMachine>(m)) == machine) machine = kMachineNames[m];
    }
    out << '\n' << w.chartLines << ": " << machine;
    if (!game.empty()) out << " (" << game << ")";
    out << '\n';
    for (std::size_t i = 0; i < lines.size() && i < kChartLinesShown; ++i) {
      out << Right(std::to_string(lines[i]->right) + "/" + std::to_string(lines[i]->came), 14) << "  "
          << lines[i]->line << '\n';
    }
  }
}

// One test guards all three pieces: without a judged decision, the minor errors and the chart
// lines are left out along with the rates.
void WritePer100Part(std::ostream& out, const Words& w, const Record& r) {
  if (!AnythingJudged(r)) return;
  out << '\n';
  WritePer100Table(out, w, r.lastSession, r.lifetime);
  WriteMinorErrors(out, w, r);
  WriteChartLines(out, w, r);
}

// ---- card counting ----

constexpr std::string_view kCountTable = "count", kIndexTable = "count-index", kDrillTable = "count-drill";
// The final dot keeps the totals table "count-index" from being taken for a single deviation.
constexpr std::string_view kDeviationPrefix = "count-index.";
constexpr int kMissedShown = 5;
constexpr std::size_t kWidth = 78;

// One deviation's tally, from its table id "count-index.h16.10.s.h:six-deck".
struct Deviation {
  // The views point into the id of the table entry this was read from, so a Deviation must not
  // outlive that entry. The figures are a copy.
  std::string_view rules;  // empty for the classic machine
  char row = 'h';          // h hard, s soft, p pair
  std::string_view total, up;
  char chart = 'S', best = 'H';
  MachineFigures figures;
};

// Reads a deviation out of a table id, or gives nothing for an id of any other form.
// "count-index.h16.10.s.h:six-deck" splits into h16, 10, s and h: hard 16 against a 10, chart play
// S, best play H, under the rules six-deck.
std::optional<Deviation> DeviationOf(const FigureTable::Entry& e) {
  const std::string_view machine = MachineOfTable(e.table);
  if (!machine.starts_with(kDeviationPrefix)) return std::nullopt;
  std::string_view rest = machine.substr(kDeviationPrefix.size());
  std::array<std::string_view, 4> parts;
  for (std::string_view& part : parts) {
    // The last part has no dot after it: substr then takes all that remains and `rest` becomes
    // empty. Text still left after four parts makes the id invalid further down.
    const std::size_t dot = rest.find('.');
    part = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    if (part.empty()) return std::nullopt;
  }
  // One letter, small in the id, is turned into the capital that PlayWord looks for.
  const auto play = [](std::string_view p) -> std::optional<char> {
    if (p.size() != 1 || std::string_view("hsdpr").find(p[0]) == std::string_view::npos) return std::nullopt;
    return static_cast<char>(p[0] - 'a' + 'A');
  };
  const std::string_view row = parts[0];
  const auto chart = play(parts[2]), best = play(parts[3]);
  if (!rest.empty() || row.size() < 2 || std::string_view("hsp").find(row[0]) == std::string_view::npos || !chart ||
      !best) {
    return std::nullopt;
  }
  return Deviation{GameOfTable(e.table), row[0], row.substr(1), parts[1], *chart, *best, e.figures};
}

std::string CardName(std::string_view value) { return value == "a" ? "A" : std::string(value); }

// With 8 judged and 5 played best, the English text reads "hard 16 against 10: chart Stand, best
// Hit; missed 3 of 8".
std::string DeviationText(const Words& w, const Deviation& d) {
  const std::string_view row = d.row == 'h' ? w.hard : d.row == 's' ? w.soft : w.pair;
  return std::string(row) + " " + CardName(d.total) + " " + std::string(w.against) + " " + CardName(d.up) + ": " +
         std::string(w.chart) + " " + std::string(PlayWord(w, d.chart)) + ", " + std::string(w.bestTime) + " " +
         std::string(PlayWord(w, d.best)) + "; " + std::string(w.missed) + " " +
         std::to_string(d.figures.judged - d.figures.best) + " " + std::string(w.of) + " " +
         std::to_string(d.figures.judged);
}

// The index plays' tables of each rule set: "count-index", "count-index:six-deck".
std::vector<const FigureTable::Entry*> IndexTables(const FigureTable& all) {
  // The match is on the whole machine part, so the tables of single deviations, whose ids go on
  // after a dot, are left out and no index play is counted twice.
  std::vector<const FigureTable::Entry*> tables;
  for (const FigureTable::Entry& e : all) {
    if (MachineOfTable(e.table) == kIndexTable && e.figures.judged > 0) tables.push_back(&e);
  }
  return tables;
}

bool AnythingCounted(const Record& r) {
  return FiguresFor(r.lifetime, kCountTable).judged > 0 || !IndexTables(r.lifetime).empty() ||
         FiguresFor(r.lifetime, kDrillTable).judged > 0;
}

// Divides by the number judged, so callers must pass figures with at least one; WriteCountingPart
// checks this for each row.
void WriteCountRow(std::ostream& out, std::string_view name, const MachineFigures& f) {
  if (Columns(name) > 22) {
    out << name << '\n';
    name = {};
  }
  out << Left(name, 22) << Right(Count(f.judged, 12), 12) << Right(Count(f.best, 8), 8)
      << Right(PercentText(static_cast<double>(f.best) / static_cast<double>(f.judged)), 12) << '\n';
}

// The last and best times come from the stored drill times and show "-" when there are none; the
// mean is worked out from the lifetime totals.
void WriteDrillTimes(std::ostream& out, const Words& w, const Record& r) {
  const MachineFigures drill = FiguresFor(r.lifetime, kDrillTable);
  const std::optional<CountDrillTimes>& t = r.drillTimes;
  const std::string last = t ? DecimalText(t->last, 2) : "-", best = t ? DecimalText(t->best, 2) : "-";
  // In the drill's table the coin fields hold other things: coinsCost is the time taken and
  // coinsBet the cards dealt. With a deck of 52, 90 seconds over 156 cards make 90 * 52 / 156 = 30
  // seconds a deck.
  const std::string mean =
      drill.coinsBet > 0 ? DecimalText(drill.coinsCost * kDeckSize / static_cast<double>(drill.coinsBet), 2) : "-";
  out << "  " << w.secondsADeck << ' ' << w.last << ' ' << last << ", " << w.bestTime << ' ' << best << ", " << w.mean
      << ' ' << mean << '\n';
}

// The deviations played wrong, the most often missed first; the rule set
// named where index plays were met at more than one.
void WriteMissed(std::ostream& out, const Words& w, const FigureTable& all, bool severalRules) {
  // Goes through every lifetime table and keeps those DeviationOf can read and that hold at least
  // one miss. With none, not even the heading is written.
  std::vector<Deviation> missed;
  for (const FigureTable::Entry& e : all) {
    const std::optional<Deviation> d = DeviationOf(e);
    if (d && d->figures.judged > d->figures.best) missed.push_back(*d);
  }
  if (missed.empty()) return;
  std::stable_sort(missed.begin(), missed.end(), [](const Deviation& a, const Deviation& b) {
    // Three misses in 4 come before three in 9, since the first was played right once and the
    // second six times.
    const std::int64_t ma = a.figures.judged - a.figures.best, mb = b.figures.judged - b.figures.best;
    // Among as many misses, the one played right least often.
    return ma != mb ? ma > mb : a.figures.best < b.figures.best;
  });
  out << w.missedHeading << '\n';
  for (std::size_t i = 0; i < missed.size() && i < kMissedShown; ++i) {
    const std::string line = "  " + DeviationText(w, missed[i]);
    if (!severalRules) {
      out << line << '\n';
      continue;
    }
    const std::string rules = "(" + std::string(missed[i].rules.empty() ? "classic" : missed[i].rules) + ")";
    // The 1 is the blank between the two. Where line and rules together pass 78 columns, the rules
    // go on an indented line of their own.
    if (Columns(line) + 1 + Columns(rules) <= kWidth) {
      out << line << ' ' << rules << '\n';
    } else {
      out << line << "\n    " << rules << '\n';
    }
  }
}

// The running counts asked, the index plays (each rule set's where there
// are several) and the count drill, lifetime; nothing when nothing was
// counted. The blank line before it.
void WriteCountingPart(std::ostream& out, const Words& w, const Record& r) {
  if (!AnythingCounted(r)) return;
  out << '\n' << Left(w.counting, 22) << Right(w.judgedCount, 12) << Right(w.right, 8) << Right(w.rate, 12) << '\n';
  const MachineFigures count = FiguresFor(r.lifetime, kCountTable);
  if (count.judged > 0) WriteCountRow(out, w.runningCount, count);
  const auto index = IndexTables(r.lifetime);
  if (!index.empty()) {
    // Index plays are stored by rule set, so their overall row has to be added up here. The rows
    // by rule set follow only when there are at least two; with one they would repeat the total.
    MachineFigures total;
    for (const FigureTable::Entry* e : index) total += e->figures;
    WriteCountRow(out, w.indexPlays, total);
    if (index.size() > 1) {
      for (const FigureTable::Entry* e : index) {
        const std::string_view rules = GameOfTable(e->table);
        WriteCountRow(out, "  " + std::string(rules.empty() ? "classic" : rules), e->figures);
      }
    }
  }
  const MachineFigures drill = FiguresFor(r.lifetime, kDrillTable);
  if (drill.judged > 0) {
    WriteCountRow(out, w.countDrill, drill);
    WriteDrillTimes(out, w, r);
  }
  // More than one index table also means that a missed play must name its rules, as the same hand
  // may appear under several.
  WriteMissed(out, w, r.lifetime, index.size() > 1);
}

}  // namespace

void WriteRecordReport(std::ostream& out, const Record& record) {
  const Words& w = WordsFor(record.language);
  out << w.title << "\n\n";
  // Listed mistakes count as play even when the lifetime figures show no rounds, so they still get
  // printed. A record with counting practice alone skips the machines' tables and the mistakes.
  const bool played = AnythingPlayed(record) || !record.mistakes.empty();
  if (!played && !AnythingCounted(record)) {
    out << w.noRecord << '\n';
    return;
  }
  if (played) {
    WriteFiguresTable(out, w, w.lifetime, record.lifetime);
    WritePer100Part(out, w, record);
  }
  WriteCountingPart(out, w, record);
  if (played) {
    out << '\n';
    WriteCostliest(out, w, record.mistakes);
  }
}

// Takes the words from current.language, so the caller must set it first. Each part brings its own
// blank line, and an empty record adds nothing to the summary.
void WriteLifetimeBeside(std::ostream& out, const Record& current) {
  const Words& w = WordsFor(current.language);
  if (AnythingPlayed(current)) {
    out << '\n';
    WriteFiguresTable(out, w, w.lifetime, current.lifetime);
    WritePer100Part(out, w, current);
  }
  WriteCountingPart(out, w, current);
}

void WriteRecordSummary(std::ostream& out, const RecordKeeper& keeper, const Session& session) {
  // A drill ends here: its line replaces the lifetime figures instead of preceding them.
  if (keeper.drill()) {
    WriteDrillSummary(out, session.lastPlayedLanguage, keeper.drillsPlayed(), keeper.drillsRight());
    return;
  }
  // A local record with this session's coach figures put in. Setting its language changes only
  // what is printed now, not what the keeper holds.
  Record current = keeper.Current(session.coach);
  current.language = session.lastPlayedLanguage;
  if (keeper.Kept()) {
    WriteLifetimeBeside(out, current);
  } else if (AnythingPlayed(current) || AnythingCounted(current)) {
    // Figures never stored are not shown as the lifetime's.
    out << '\n' << WordsFor(current.language).notKept << '\n';
  }
}

// Nine played and seven right give "7 / 9" after the label; note that `played` comes first among
// the parameters but last in the line.
void WriteDrillSummary(std::ostream& out, int language, int played, int right) {
  out << WordsFor(language).drillRight << right << " / " << played << '\n';
}

}  // namespace zelvaro
