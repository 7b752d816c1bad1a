#include "blackjack/split_hands.h"

#include <string>

#include "blackjack/blackjack_coach.h"
#include "blackjack/blackjack_table.h"
#include "blackjack/deal_card.h"
#include "blackjack/settle_hand.h"
#include "blackjack/show_advice.h"
#include "blackjack/split_and_double.h"
#include "cards/card_faces.h"

namespace zelvaro {
namespace {

constexpr int kCardRow = 9;
constexpr int kSlotWidth = 20;
constexpr int kCardStep = 3;          // each card covers all of the one before but its corner
constexpr int kTotalRow = 16, kResultRow = 17, kMarkerRow = 18;

int SlotColumn(int slot) { return 1 + kSlotWidth * slot; }

int CardColumn(const RulesHand& hand, int index) {
  return SlotColumn(hand.slot) + kCardStep * index;
}

// Deals the next card to the hand in play and draws it over the last.
void DealTo(BlackjackGame& g, RulesHand& hand) {
  const int column = CardColumn(hand, static_cast<int>(hand.cards.size()));
  const Card card = DealCard(g, Owner::Player, kCardRow, column);
  hand.cards.push_back(card);
  hand.total = g.round.player;
}

void ShowHandTotal(BlackjackGame& g, const RulesHand& hand) {
  const int column = SlotColumn(hand.slot);
  if (hand.total.total > 21) {
    WriteTableText(g.con, kTotalRow, column, g.bustText);
  } else {
    WriteTotal(g.con, kTotalRow, column, hand.total.total);
  }
}

// Every hand redrawn in its slot: after a resplit the hands move right.
// The hands played already show their totals again.
void DrawHands(BlackjackGame& g) {
  Console& con = g.con;
  con.SetAttribute(kBlankAttribute);
  for (int row = kCardRow; row <= kMarkerRow; ++row) con.Blank(row, 1, 80);
  const std::vector<RulesHand>& hands = g.round.rulesHands;
  for (std::size_t h = 0; h < hands.size(); ++h) {
    for (std::size_t i = 0; i < hands[h].cards.size(); ++i) {
      DrawCard(con, hands[h].cards[i], kCardRow, CardColumn(hands[h], static_cast<int>(i)));
    }
    if (static_cast<int>(h) + 1 < g.round.handInPlay) ShowHandTotal(g, hands[h]);
  }
}

void StartHandInPlay(BlackjackGame& g, RulesHand& hand) {
  BlackjackRound& r = g.round;
  r.player = HandTotal{};
  for (const Card& c : hand.cards) AddCard(r.player, c.rank);
  r.hand = hand.cards;
}

bool SplitAces(const BlackjackGame& g, const RulesHand& hand) {
  return hand.cards.front().rank == 1 && !g.rules.hitSplitAces && g.round.rulesHands.size() > 1;
}

// The hand at `index` gives its second card to a new hand right of it.
void SplitOff(BlackjackGame& g, std::size_t index) {
  std::vector<RulesHand>& hands = g.round.rulesHands;
  RulesHand moved;
  moved.cards = {hands[index].cards.back()};
  hands[index].cards.pop_back();
  hands.insert(hands.begin() + static_cast<std::ptrdiff_t>(index) + 1, moved);
  for (std::size_t i = 0; i < hands.size(); ++i) hands[i].slot = static_cast<int>(i);
  DrawHands(g);
}

// One hand from its one card to a stand, a bust or a double.
void PlayRulesHand(BlackjackGame& g, std::size_t index) {
  Console& con = g.con;
  BlackjackRound& r = g.round;
  r.handInPlay = static_cast<int>(index) + 1;
  StartHandInPlay(g, r.rulesHands[index]);
  DealTo(g, r.rulesHands[index]);
  // Split aces take one card each, unless another ace splits again.
  while (r.player.total < 21 && (!SplitAces(g, r.rulesHands[index]) || CanResplit(g))) {
    RulesHand& hand = r.rulesHands[index];
    const bool oneCard = SplitAces(g, hand);
    const int marker = SlotColumn(hand.slot);
    ShowPlayPrompt(con, g.session, kMarkerRow, marker);
    const Key key = ReadPlayKey(con);
    ClearPlayPrompt(con, kMarkerRow, marker);
    ClearCoachNotice(g);
    if (key == ' ') {
      ShowAdvice(g);
    } else if (key == '?') {
      ShowPlayValues(g);
    } else if (key == '*' && !oneCard) {
      if (!CoachPlay(g, Play::Hit)) continue;
      DealTo(g, hand);
    } else if (key == keys::Enter) {
      if (!CoachPlay(g, Play::Stand)) continue;
      break;
    } else if (key == 'D' && !oneCard &&
               g.rules.MayDouble(r.player.total, static_cast<int>(hand.cards.size()), true)) {
      if (!CoachPlay(g, Play::Double)) continue;
      hand.doubled = true;
      DealTo(g, hand);
      break;
    } else if (key == 'S' && CanResplit(g)) {
      if (!CoachPlay(g, Play::Split)) continue;
      SplitOff(g, index);
      StartHandInPlay(g, r.rulesHands[index]);
      DealTo(g, r.rulesHands[index]);
    }
  }
  ShowHandTotal(g, r.rulesHands[index]);
}

}  // namespace

bool CanResplit(const BlackjackGame& g) {
  const BlackjackRound& r = g.round;
  if (r.handInPlay == 0) return false;
  const RulesHand& hand = r.rulesHands[static_cast<std::size_t>(r.handInPlay - 1)];
  const bool aces = hand.cards.front().rank == 1;
  return hand.cards.size() == 2 && hand.cards[0].rank == hand.cards[1].rank &&
         static_cast<int>(r.rulesHands.size()) < g.rules.MaxHands() && (!aces || g.rules.resplitAces);
}

bool SplitHands(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  if (!CanSplit(r)) return SplitPair(g);  // the classic refusal and its notice
  r.split = true;
  r.rulesHands = {RulesHand{{r.firstCard}, {}, false, 0}, RulesHand{{r.secondCard}, {}, false, 1}};
  DrawHands(g);
  for (std::size_t i = 0; i < r.rulesHands.size(); ++i) PlayRulesHand(g, i);
  return true;
}

void SettleSplitHands(BlackjackGame& g) {
  for (const RulesHand& hand : g.round.rulesHands) {
    SettleHand(g, hand.total.total, hand.doubled ? 2 : 1, kResultRow, SlotColumn(hand.slot));
  }
}

}  // namespace zelvaro
