/*
 * Reads five typed cards into deck numbers, ranks the ways to hold them and lays the result out as
 * lines of text. ReadTypedHand and HandAnalysisLines do this work for two callers:
 * AnswerHandAnalysis writes the lines to a stream as UTF-8, and TypeHandToAnalyse asks for the
 * cards on the game's screen and shows the lines there page by page.
 */
#include "poker/analyze_hand.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "poker/family_hands.h"
#include "poker/odds/hold_ranking.h"
#include "poker/poker_coach.h"
#include "poker/poker_screen.h"
#include "shell/command_line.h"
#include "shell/cp437.h"
#include "shell/credits_dialogues.h"
#include "shell/report_format.h"
#include "shell/saved_cells.h"
#include "shell/screen.h"

namespace zelvaro {
namespace {

// A letter's position plus one is its rank: A is 1, T is 10, K is 13.
constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "HDCS";  // in the deck's order of suits
// Each suit's symbols in UTF-8, black and white, in the same order.
constexpr std::string_view kSuitSymbols[4][2] = {{"♥", "♡"}, {"♦", "♢"}, {"♣", "♧"}, {"♠", "♤"}};

// Runs of blanks, tabs and commas count as one separator, so "AH, KH" gives two words and a line
// of commas gives none. The words are views into the text, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == ',' || text[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '\t') ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The cast matters for typed suit symbols: their UTF-8 bytes are negative where char is signed,
  // and toupper is undefined for such values.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// A deck number, 53 for the joker; 0 for what is no card.
int CardNumber(std::string_view word) {
  const std::string upper = Upper(word);
  if (upper == "JK") return kJokerNumber;
  std::string_view rest = upper;
  int rank = 0;
  // Ten has two spellings, "10H" and "TH". The two-character one needs its own test because 1 is
  // not among the rank letters, so "1H" is left with rank 0 and refused.
  if (rest.substr(0, 2) == "10") {
    rank = kTen;
    rest.remove_prefix(2);
  } else if (!rest.empty() && kRankLetters.find(rest[0]) != std::string_view::npos) {
    rank = static_cast<int>(kRankLetters.find(rest[0])) + 1;
    rest.remove_prefix(1);
  }
  if (rank == 0 || rest.empty()) return 0;
  for (int suit = 0; suit < 4; ++suit) {
    // The suit must be all that is left after the rank, so "AHX" is no card.
    const bool letter = rest.size() == 1 && rest[0] == kSuitLetters[suit];
    const bool symbol = rest == kSuitSymbols[suit][0] || rest == kSuitSymbols[suit][1];
    // Adding the index to kHearts works only while kSuitLetters, kSuitSymbols and the card suits
    // share one order.
    if (letter || symbol) return Card{rank, kHearts + suit}.Number();
  }
  return 0;
}

// Text already wider than the column comes back whole, not cut; the size test also keeps the
// unsigned subtraction from wrapping. Padded treats long text the same way.
std::string RightAligned(const std::string& text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string HandText(const PokerHand& hand) {
  std::string text;
  for (int number : hand) {
    const Card card = Card::FromNumber(number);
    text += (text.empty() ? "" : " ") + std::string(card.RankText()) + std::string(card.SuitSymbol());
  }
  return text;
}

// The width of a code-page-437 text is its length: one byte a cell.
constexpr std::size_t kKeepWidth = 30, kValueWidth = 10, kLineWidth = 16, kChanceWidth = 20;

}  // namespace

// Stops at the first problem and describes it in the error, which is left untouched on success.
// Each card is checked for being readable, then for being a joker the family does not have, then
// for repeating an earlier one.
std::optional<PokerHand> ReadTypedHand(std::string_view text, PokerFamily family, std::string& error) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 5) {
    error = "a hand is five cards, not " + std::to_string(words.size());
    return std::nullopt;
  }
  PokerHand hand{};
  for (int i = 0; i < 5; ++i) {
    hand[i] = CardNumber(words[i]);
    if (hand[i] == 0) {
      error = "'" + std::string(words[i]) + "' is not a card (a rank A 2-10 T J Q K and a suit H D C S; JK the joker)";
      return std::nullopt;
    }
    if (hand[i] == kJokerNumber && RulesOf(family).deckSize <= kDeckSize) {
      error = "the joker is a card of joker poker only";
      return std::nullopt;
    }
    // Searches only the cards before this one; find returns the end of that range when there is no
    // match. For the first card the range is empty, so it can't be a repeat.
    if (std::find(hand.begin(), hand.begin() + i, hand[i]) != hand.begin() + i) {
      error = "'" + std::string(words[i]) + "' is in the hand twice";
      return std::nullopt;
    }
  }
  return hand;
}

// Builds a table of the ranked holds, then one of pay line chances with a column for each of the
// leading holds. The texts follow the session's language.
std::vector<std::string> HandAnalysisLines(const Session& session, const PokerGame& game, const PokerHand& hand,
                                           int coinsBet) {
  const HoldAnalysis analysis(game.table, coinsBet);
  const auto ranked = RankHolds(analysis.Values(hand));
  const std::string coins = std::to_string(coinsBet);
  std::vector<std::string> lines;
  lines.push_back(game.name + " (" + game.id + "), " + coins +
                  Say<std::string>(session, coinsBet == 1 ? " coin: " : " coins: ",
                                   coinsBet == 1 ? " moneda: " : " monedas: ") +
                  HandText(hand));
  lines.push_back(Say<std::string>(session, "Rank Keep", "Lugar Mantener"));
  lines.back() = Padded(lines.back(), 5 + kKeepWidth) +
                 RightAligned(Say<std::string>(session, "per coin", "por moneda"), kValueWidth);
  for (const RankedHold& hold : ranked) {
    // Three columns of rank and two of tie mark make the 5 that is added to kKeepWidth, here and
    // in the heading; change them together.
    const std::string rank = RightAligned(std::to_string(hold.rank), 3) + (hold.tied ? "= " : "  ");
    lines.push_back(Padded(rank + KeptCardsText(session, hand, hold.discard), 5 + kKeepWidth) +
                    RightAligned(DecimalText(hold.expectedPerCoin, 4), kValueWidth));
  }
  lines.push_back("");
  lines.push_back(Say<std::string>(session, "How often each pay line comes, holding the first three:",
                                   "Cuantas veces sale cada pago, con los tres primeros:"));
  std::string heading = Padded("", kLineWidth);
  // Filled one hold at a time but printed one pay line at a time, so the chances are gathered
  // before any row is built. The ranking is indexed directly and must have at least
  // kHoldsWithChances entries.
  std::array<std::array<double, kMaxPayLines>, kHoldsWithChances> chances{};
  for (int i = 0; i < kHoldsWithChances; ++i) {
    chances[i] = analysis.LineChances(hand, ranked[i].discard);
    heading += RightAligned(Say<std::string>(session, "hold ", "juego ") + std::to_string(i + 1), kChanceWidth);
  }
  lines.push_back(heading);
  const FamilyRules& rules = RulesOf(game.table.family);
  for (int line = 0; line < rules.lineCount; ++line) {
    std::string row = Padded(std::string(Say(session, rules.lines[line].english, rules.lines[line].spanish)), kLineWidth);
    for (int i = 0; i < kHoldsWithChances; ++i) row += RightAligned(OneInText(chances[i][line]), kChanceWidth);
    lines.push_back(row);
  }
  return lines;
}

std::vector<std::string> HandAnalysisLines(const PokerGame& game, const PokerHand& hand, int coinsBet) {
  return HandAnalysisLines(Session{}, game, hand, coinsBet);
}

// Returns 2 when the cards can't be read, 1 when writing the output failed and 0 otherwise.
int AnswerHandAnalysis(std::string_view cards, const PokerGame& game, int coinsBet, std::ostream& out,
                       std::ostream& err) {
  std::string error;
  const std::optional<PokerHand> hand = ReadTypedHand(cards, game.table.family, error);
  if (!hand) {
    err << "zelvaro: --analyze: " << Printable(error) << '\n';
    return 2;
  }
  for (const std::string& line : HandAnalysisLines(game, *hand, coinsBet)) out << Utf8FromCp437(line) << '\n';
  // Flushed before the stream is tested, so that an error in writing buffered text shows in the
  // result.
  out.flush();
  return out ? 0 : 1;
}

// Asks until a hand is read or an empty line is entered, then shows the analysis. Both ways out
// pass through the end of the function, which puts back the saved cells and the attribute. The
// last screen row is not saved, so nothing here may draw on it.
void TypeHandToAnalyse(Console& con, const Session& session, const PokerGame& game, int coinsBet) {
  const TextAttribute attribute = con.Attribute();
  SavedCells saved;
  for (int row = 1; row <= kRows - 1; ++row) saved.Keep(con, row, 1, kColumns);
  std::optional<PokerHand> hand;
  std::string problem;
  while (!hand) {
    ClearMessageArea(con, session);
    con.SetAttribute(kBoxAttribute);
    con.PrintCentred(14, 42, Say<std::string>(session, "Type five cards (AH KH QH JH 2C), [Enter]",
                                              "Escriba cinco cartas (AH KH QH JH 2C), [Enter]"));
    // After a failed try this row shows the reason, without its bracketed hint and cut to 50
    // characters: "'1H' is not a card (a rank..." becomes "'1H' is not a card". A reason with no
    // bracket is kept up to that limit. Spanish has one general message instead.
    con.PrintCentred(16, 42, problem.empty() ? Say<std::string>(session, "an empty line returns", "una linea vacia vuelve")
                                             : Say(session, problem.substr(0, problem.find(" (")).substr(0, 50),
                                                   std::string("cinco cartas distintas, por favor")));
    con.SetAttribute(kTextAttribute);
    con.SetCursor(15, 22);
    con.ShowCursor(true);
    const std::string typed = con.ReadLine(40);
    con.ShowCursor(false);
    // Tested on the words rather than the raw text, so a line of only blanks or commas also
    // returns.
    if (Words(typed).empty()) break;
    // On failure the hand stays empty and the problem is filled in, which the next round displays.
    hand = ReadTypedHand(typed, game.table.family, problem);
  }
  if (hand) {
    const std::vector<std::string> lines = HandAnalysisLines(session, game, *hand, coinsBet);
    const int pageRows = kRows - 2;  // the last row says how to go on
    for (std::size_t first = 0; first < lines.size(); first += pageRows) {
      con.SetAttribute(kTextAttribute);
      for (int row = 1; row <= kRows - 1; ++row) con.Blank(row, 1, kColumns);
      for (std::size_t i = first; i < lines.size() && i < first + pageRows; ++i) {
        // A page's first line lands on row 1 and its last on kRows - 2 at most, leaving row kRows
        // - 1 to the prompt.
        con.PrintClipped(1 + static_cast<int>(i - first), 2, lines[i]);
      }
      con.SetAttribute(kBoxAttribute);
      con.PrintClipped(kRows - 1, 2, Say<std::string>(session, "Press a key", "Pulse una tecla"));
      // Esc skips the remaining pages; another key shows the next one, or ends the loop after the
      // last.
      if (UpperCase(con.WaitKey()) == keys::Esc) break;
    }
  }
  saved.GiveBack(con);
  con.SetAttribute(attribute);
}

}  // namespace zelvaro
