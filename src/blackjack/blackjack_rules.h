#pragma once
// A blackjack table's rules as one value: the round deals and settles by it,
// and the analysis, the chart and the coach value plays by the same value.
#include <optional>
#include <string>
#include <string_view>

namespace zelvaro {

// Which hands may be doubled: any first two cards, two cards of total 9 to
// 11 or 10 to 11, or any hand at any point (also after hitting).
enum class DoubleRule { Any2, NineToEleven, TenToEleven, Anytime };

struct BlackjackRules {
  int decks = 1;
  bool dealerHitsSoft17 = false;
  // A blackjack pays pays:per; even money is 1:1.
  int blackjackPays = 1, blackjackPer = 1;
  DoubleRule doubleRule = DoubleRule::Anytime;
  bool doubleAfterSplit = false;
  int splits = 1;  // more hands by splitting: 3 makes up to four hands
  bool resplitAces = false;
  bool hitSplitAces = true;  // otherwise one card to each split ace; the presets' way
  bool lateSurrender = false;
  bool dealerPeeks = true;    // the dealer checks for blackjack first
  // Percent of the shoe dealt before the next coins question reshuffles it;
  // 0 is the classic machine's own: once 40 of its 52 cards are gone.
  int cut = 0;
  std::string name = "classic";  // as chosen: a preset and its options
  std::string tableId = "blackjack";

  bool operator==(const BlackjackRules& other) const;
  bool IsClassic() const;

  int ShoeCards() const { return 52 * decks; }
  // The dealer draws on this total (soft when an ace counts 11).
  bool DealerDraws(int total, bool soft) const { return total < 17 || (total == 17 && soft && dealerHitsSoft17); }
  // Whether a hand of the total may double now: its card count, whether it
  // is a split hand.
  bool MayDouble(int total, int cards, bool splitHand) const;
  // Hands the player may hold at most after splits.
  int MaxHands() const { return splits + 1; }
  double BlackjackPayout() const { return static_cast<double>(blackjackPays) / blackjackPer; }
  // The shoe is reshuffled at the coins question once this many are dealt.
  int ReshuffleAfter() const;
  // What the coach's figures are kept under (set by ParseRules): "blackjack"
  // for the classic machine, "blackjack:six-deck" for a preset's rules
  // however written, and for others a word that spells every rule out,
  // so that two rule sets never mix and one is never kept in two places.
  const std::string& TableId() const { return tableId; }
};

BlackjackRules ClassicRules();

// A preset, or a preset followed by options, comma-separated, applied left
// to right; on failure `error` names what cannot be read.
struct RulesParse {
  std::optional<BlackjackRules> rules;
  std::string error;
};
RulesParse ParseRules(std::string_view text);

// The presets with their options, and every option, for --rules list.
std::string RulesListText();
// The rules in one line, as the table shows them.
std::string RulesLine(const BlackjackRules& rules, bool spanish);

}  // namespace zelvaro
