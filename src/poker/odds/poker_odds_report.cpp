/*
 * Works out a poker game's return twice, once for a single-coin bet and once for five coins, and
 * prints both results side by side through Row. One overload takes the hand names and their number
 * from the rules of the game's family; the other uses the fixed nine lines of pay_table.h. Both
 * write the table to the stream first and then give back a one-sentence conclusion, which the
 * caller has to place itself. Nothing is kept between calls, so each report runs both analyses
 * again.
 */
#include "poker/odds/poker_odds_report.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "poker/odds/hold_analysis.h"
#include "poker/odds/poker_game_odds.h"
#include "poker/pay_table.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

// Every bet below the full one pays the same per coin.
constexpr int kSmallBet = 1;

// The English label without its "= " and the blanks before it.
std::string_view HandName(int line) {
  // The index of the last letter plus one is the length to keep: "FLUSH           = " ends its
  // word at index 4, so 5 characters stay. Blanks inside a name, as in "TWO PAIR", are untouched.
  std::string_view label = kPayLines[line].english;
  return label.substr(0, label.find_last_not_of("= ") + 1);
}

// The name is a view that need not end in a null character, so its length goes along as the
// precision. A name over 18 characters is not cut; it pushes the two figures to the right.
void Row(std::ostream& out, std::string_view name, const std::string& small, const std::string& full) {
  char line[128];
  std::snprintf(line, sizeof line, "  %-18.*s %18s %18s", static_cast<int>(name.size()), name.data(), small.c_str(),
                full.c_str());
  out << line << '\n';
}

}  // namespace

std::string WritePokerOddsReport(std::ostream& out, const PokerGame& game) {
  const PokerTable& table = game.table;
  const FamilyRules& rules = RulesOf(table.family);
  // One coin stands for every bet from 1 to 4, so two analyses cover all five bets.
  const PokerGameOdds small = AnalysePokerGame(table, kSmallBet);
  const PokerGameOdds full = AnalysePokerGame(table, kMaxCoins);
  out << "Video Poker, " << game.name << " (" << PayTableText(table) << "): the best hold on each of the "
      << (rules.deckSize > kDeckSize ? "2,869,685" : "2,598,960") << " deals; pays are per coin bet\n";
  Row(out, "", "1 to 4 coins", "5 coins");
  Row(out, "Royal flush pays", std::to_string(table.PayPerCoin(0, kSmallBet)),
      std::to_string(table.PayPerCoin(0, kMaxCoins)));
  Row(out, "Return", PercentText(small.returnPerCoin), PercentText(full.returnPerCoin));
  out << "  How often a round ends with each paying hand under best play (of holds\n"
         "  worth the same, the one that keeps more cards):\n";
  // Families differ in their number of lines, so the loop stops at lineCount and leaves the rest
  // of the lineProbability array unread.
  for (int line = 0; line < rules.lineCount; ++line) {
    Row(out, rules.lines[line].english, OneInText(small.lineProbability[line]), OneInText(full.lineProbability[line]));
  }
  // The comparison is strict: on equal returns the smaller bet is named, and both percentages read
  // the same.
  const bool fullBetter = full.returnPerCoin > small.returnPerCoin;
  return "Video Poker (" + game.id + "): bet " + std::string(fullBetter ? "5 coins" : "1 to 4 coins") +
         "; with the best hold the machine then returns " +
         PercentText(fullBetter ? full.returnPerCoin : small.returnPerCoin) + ", against " +
         PercentText(fullBetter ? small.returnPerCoin : full.returnPerCoin) + " on the other bets.";
}

std::string WritePokerOddsReport(std::ostream& out) {
  // Without a family argument the analysis runs as PokerFamily::kJacks, whose nine lines stand in
  // the same order as PayLineIndex.
  const PokerGameOdds small = AnalysePokerGame(PaysForBet(kSmallBet));
  const PokerGameOdds full = AnalysePokerGame(PaysForBet(kMaxCoins));
  out << "Video Poker: the best hold on each of the 2,598,960 deals; pays are per coin bet\n";
  Row(out, "", "1 to 4 coins", "5 coins");
  Row(out, "Royal flush pays", std::to_string(PayPerCoin(kRoyalFlush, kSmallBet)),
      std::to_string(PayPerCoin(kRoyalFlush, kMaxCoins)));
  Row(out, "Return", PercentText(small.returnPerCoin), PercentText(full.returnPerCoin));
  out << "  How often a round ends with each paying hand under best play (of holds\n"
         "  worth the same, the one that keeps more cards):\n";
  for (int line = 0; line < kPayLineCount; ++line) {
    Row(out, HandName(line), OneInText(small.lineProbability[line]), OneInText(full.lineProbability[line]));
  }
  const bool fullBetter = full.returnPerCoin > small.returnPerCoin;
  return "Video Poker: bet " + std::string(fullBetter ? "5 coins" : "1 to 4 coins") +
         "; with the best hold the machine then returns " +
         PercentText(fullBetter ? full.returnPerCoin : small.returnPerCoin) + ", against " +
         PercentText(fullBetter ? small.returnPerCoin : full.returnPerCoin) + " on the other bets, since the royal flush pays " +
         std::to_string(PayPerCoin(kRoyalFlush, kMaxCoins)) + " per coin on 5 coins and " +
         std::to_string(PayPerCoin(kRoyalFlush, kSmallBet)) + " below.";
}

}  // namespace zelvaro
