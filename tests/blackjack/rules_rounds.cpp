/*
 * Simulates blackjack rounds one at a time and adds their results up. PlayChartRounds builds a
 * Round with a new Shoe for each deal, all on one random generator, so a seed fixes the whole run.
 * Within a round the chart picks each play from the cards and the dealer's up card, the player's
 * hands are finished before the dealer draws, and each hand is then settled into one sum.
 */
#include "blackjack/rules_rounds.h"

#include <cmath>
#include <random>
#include <vector>

#include "blackjack/odds/card_counts.h"

namespace zelvaro::testing {
namespace {

// Cards drawn at random from what is left of a fresh shoe, by value.
class Shoe {
 public:
  Shoe(int decks, std::mt19937_64& random) : counts_(CardCounts::FullShoe(decks)), random_(random) {}
  // Picks among the cards left, not among the values, so a value's chance follows its count. With
  // 4 aces left a pick of 5 passes them and becomes 1, the second card of the next value. At least
  // one card must be left.
  int Draw() {
    int pick = static_cast<int>(random_() % static_cast<std::uint64_t>(counts_.total));
    for (int v = kAceValue;; ++v) {
      if (pick < counts_.count[v]) {
        counts_.Remove(v);
        return v;
      }
      pick -= counts_.count[v];
    }
  }

 private:
  CardCounts counts_;
  std::mt19937_64& random_;
};

struct Hand {
  PlayerHand cards;
  int count = 0;
  int first = 0;  // the first card's value, for a pair
  int stake = 1;
  bool splitAces = false;
  bool surrendered = false;
  void Add(int v) {
    if (count == 0) first = v;
    cards = cards.With(v);
    ++count;
  }
};

struct Dealer {
  PlayerHand cards;
  int up = 0, hole = 0;
};

class Round {
 public:
  Round(const BlackjackRules& rules, const BasicChart& chart, std::mt19937_64& random)
      : rules_(rules), strategy_(chart, rules), shoe_(rules.decks, random) {}

  double Play() {
    Hand hand;
    hand.Add(shoe_.Draw());
    dealer_.hole = shoe_.Draw();
    hand.Add(shoe_.Draw());
    dealer_.up = shoe_.Draw();
    dealer_.cards = PlayerHand::Of(dealer_.up).With(dealer_.hole);
    const bool dealerBlackjack = dealer_.cards.Total() == 21;
    const bool playerBlackjack = hand.cards.Total() == 21;
    // Tested before any play, while 21 can only be a two-card hand; a 21 made after a split goes
    // through Settle and pays even money.
    if (playerBlackjack) return dealerBlackjack ? 0 : rules_.BlackjackPayout();
    if (dealerBlackjack && rules_.dealerPeeks) return -1;
    hands_.clear();
    hands_.push_back(hand);
    PlayFirst();
    // Splitting appends to hands_ during this loop, so the size is read again each time and hands
    // are reached by index. Hand 0 was finished in PlayFirst.
    for (std::size_t i = 1; i < hands_.size(); ++i) PlaySplitHand(i);
    bool anyStanding = false;
    for (const Hand& h : hands_) anyStanding = anyStanding || (!h.surrendered && h.cards.Total() <= 21);
    if (anyStanding && !dealerBlackjack) DealerDraws();
    double result = 0;
    for (const Hand& h : hands_) result += Settle(h, dealerBlackjack);
    return result;
  }

 private:
  void PlayFirst() {
    Hand& h = hands_[0];
    const int up = dealer_.up;
    // The round's first two cards by value; a ten pair is read as a pair.
    char play = strategy_.FirstPlay(h.first, h.cards.hard - h.first, up);
    if (play == 'R') {
      h.surrendered = true;
      return;
    }
    // SplitOff grows hands_, which can leave h dangling, so nothing here uses h afterwards.
    if (play == 'P') {
      SplitOff(0);
      PlaySplitHand(0);
      return;
    }
    PlayOn(0, HandKind::Unsplit, play);
  }

  // The hand at `i` gives its second card to a new hand at the end.
  void SplitOff(std::size_t i) {
    Hand split;
    split.Add(hands_[i].first);
    split.splitAces = hands_[i].first == kAceValue;
    hands_[i] = split;
    hands_.push_back(split);
  }

  void PlaySplitHand(std::size_t i) {
    for (;;) {
      hands_[i].Add(shoe_.Draw());
      const int pairCard = hands_[i].first;
      // Holds as a pair test only because the hand has exactly two cards here: 8 and 8 make 16,
      // twice the first.
      const bool pair = hands_[i].cards.hard == 2 * pairCard;
      const bool mayResplit = static_cast<int>(hands_.size()) < rules_.MaxHands() &&
                              (pairCard != kAceValue || rules_.resplitAces);
      if (pair && mayResplit && strategy_.Resplits(pairCard, dealer_.up)) {
        Hand split;
        split.Add(pairCard);
        split.splitAces = pairCard == kAceValue;
        hands_[i] = split;
        hands_.push_back(split);
        // Hand i is back to one card and draws again; the hand just appended waits for the loop in
        // Play.
        continue;
      }
      break;
    }
    // Taken only after the loop, whose push_back could have moved the hands.
    Hand& h = hands_[i];
    if (h.splitAces && !rules_.hitSplitAces) return;
    const bool mayDouble = rules_.MayDouble(h.cards.Total(), 2, true);
    PlayOn(i, HandKind::Split, strategy_.PlayOf(h.cards, 2, HandKind::Split, mayDouble, dealer_.up));
  }

  void PlayOn(std::size_t i, HandKind kind, char play) {
    for (;;) {
      Hand& h = hands_[i];
      if (play == 'D' && rules_.MayDouble(h.cards.Total(), h.count, kind == HandKind::Split)) {
        h.stake = 2;
        h.Add(shoe_.Draw());
        return;
      }
      if (play != 'H') return;
      h.Add(shoe_.Draw());
      // A bust or a 21 ends the hand without asking the chart.
      if (h.cards.Total() >= 21) return;
      const bool mayDouble = rules_.MayDouble(h.cards.Total(), h.count, kind == HandKind::Split);
      play = strategy_.PlayOf(h.cards, h.count, kind, mayDouble, dealer_.up);
    }
  }

  void DealerDraws() {
    while (rules_.DealerDraws(dealer_.cards.Total(), dealer_.cards.Soft())) {
      dealer_.cards = dealer_.cards.With(shoe_.Draw());
    }
  }

  // The player's bust is tested before the dealer's, so it loses even when both bust. A doubled 20
  // against 18 returns 2. A dealer blackjack gets here only when the dealer doesn't peek, and then
  // takes doubled and split stakes in full.
  double Settle(const Hand& h, bool dealerBlackjack) const {
    if (h.surrendered) return dealerBlackjack ? -1 : -0.5;
    const int player = h.cards.Total();
    const int dealer = dealer_.cards.Total();
    if (player > 21 || dealerBlackjack) return -h.stake;
    if (dealer > 21 || player > dealer) return h.stake;
    return player < dealer ? -h.stake : 0;
  }

  const BlackjackRules& rules_;
  ChartStrategy strategy_;
  Shoe shoe_;
  Dealer dealer_;
  std::vector<Hand> hands_;
};

}  // namespace

double RulesTally::StandardError() const {
  const double n = static_cast<double>(rounds);
  const double mean = Mean();
  // The mean square less the squared mean is the variance; dividing by n - 1 gives the squared
  // error of the mean. Two wins and two losses of 1 give sqrt(1 / 3), about 0.58. Needs at least
  // two rounds.
  return std::sqrt((squares / n - mean * mean) / (n - 1));
}

RulesTally PlayChartRounds(const BlackjackRules& rules, const BasicChart& chart, std::int64_t rounds,
                           std::uint64_t seed) {
  std::mt19937_64 random(seed);
  RulesTally tally;
  for (std::int64_t i = 0; i < rounds; ++i) {
    Round round(rules, chart, random);
    const double result = round.Play();
    ++tally.rounds;
    tally.sum += result;
    // Squares the whole round's result, since split hands share a dealer and aren't independent
    // samples.
    tally.squares += result * result;
  }
  return tally;
}

}  // namespace zelvaro::testing
