// The one-deck shoe across rounds: shuffled again at the coins question once
// 40 cards are gone, and never dealt past its 52nd card.
#include <gtest/gtest.h>

#include <algorithm>

#include "blackjack_rig.h"

namespace zelvaro::testing {
namespace {

// Rounds of a stacked shoe, each played by standing after the given hits.
struct Rounds {
  std::vector<int> cards;
  std::vector<Key> keys;
  void Add(int p1, int hole, int p2, int up, std::vector<int> hits = {}) {
    cards.insert(cards.end(), {p1, hole, p2, up});
    cards.insert(cards.end(), hits.begin(), hits.end());
    keys.push_back('1');
    keys.insert(keys.end(), hits.size(), '*');
    keys.push_back('\r');
  }
  // All 52 cards in order but the last, which the shuffle's last draw takes
  // without a random number: the next stacked shuffle then starts clean.
  std::vector<int> Shoe() const {
    std::vector<int> shoe = cards;
    for (int c = 1; c <= 52; ++c) {
      if (std::find(shoe.begin(), shoe.end(), c) == shoe.end()) shoe.push_back(c);
    }
    shoe.resize(51);
    return shoe;
  }
};

std::vector<int> TenCards() {
  std::vector<int> tens;
  for (int rank = 10; rank <= 13; ++rank) {
    for (auto suit : {Hearts, Diamonds, Clubs, Spades}) tens.push_back(suit(rank));
  }
  return tens;
}

TEST(Shoe, ShuffledAgainAtTheCoinsQuestionAfterFortyCards) {
  // Ten rounds of four cards: the dealer stands on 18 or more.
  Rounds rounds;
  std::vector<int> dealer = TenCards();
  dealer.insert(dealer.end(), {Hearts(9), Diamonds(9), Clubs(9), Spades(9)});
  std::vector<int> player;
  for (int rank = 2; rank <= 6; ++rank) {
    for (auto suit : {Hearts, Diamonds, Clubs, Spades}) player.push_back(suit(rank));
  }
  for (int i = 0; i < 10; ++i) rounds.Add(player[2 * i], dealer[2 * i], player[2 * i + 1], dealer[2 * i + 1]);

  for (bool bet : {false, true}) {
    BlackjackRig b;
    b.rig.session.language = kSpanish;
    b.rig.random.StackDeal(rounds.Shoe());
    b.rig.random.StackDeal({Spades(12)});
    b.rig.keys.Press('N');
    for (const Key& k : rounds.keys) b.rig.keys.Press(k);
    if (bet) b.rig.keys.Press('1');
    b.Run();
    EXPECT_EQ(b.rig.random.seeds.size(), 2u);
    if (bet) {
      EXPECT_EQ(b.RankAt(9, 1), "Q");  // the first card of the new shoe
      EXPECT_EQ(b.rig.Attr(10, 2), 0x70);
    } else {
      EXPECT_EQ(b.rig.Text(20, 28, 23), "¿Cuantas monedas? (1-5)");
      EXPECT_EQ(b.rig.Text(22, 28, 23), "Use [Esc] para terminar");
    }
  }
}

TEST(Shoe, NoShuffleAtThirtyNineCardsAndARoundThatEmptiesTheShoeGetsANewOne) {
  // Nine rounds take 39 cards: six of four cards and three with a hit.
  Rounds rounds;
  std::vector<int> dealer = TenCards();
  dealer.insert(dealer.end(), {Hearts(9), Diamonds(9)});
  std::vector<int> player = {Hearts(4), Diamonds(4), Spades(4)};
  for (int rank = 5; rank <= 8; ++rank) {
    for (auto suit : {Hearts, Diamonds, Clubs, Spades}) player.push_back(suit(rank));
  }
  player.insert(player.end(), {Clubs(9), Spades(9)});
  std::size_t p = 0;
  for (int i = 0; i < 9; ++i) {
    std::vector<int> hits;
    if (i >= 6) hits.push_back(player[p + 2]);
    rounds.Add(player[p], dealer[2 * i], player[p + 1], dealer[2 * i + 1], hits);
    p += 2 + hits.size();
  }
  ASSERT_EQ(rounds.cards.size(), 39u);
  // The last thirteen cards are too few for the tenth round: the player takes
  // four aces, two 2s and two 3s to 14 and stands; the dealer's 2+2 draws
  // 3, 3 and 4 to 14 and then needs a fourteenth card.
  rounds.cards.insert(rounds.cards.end(), {Hearts(1), Hearts(2), Diamonds(1), Diamonds(2), Clubs(1), Spades(1),
                                           Clubs(2), Spades(2), Hearts(3), Diamonds(3), Clubs(3), Spades(3),
                                           Clubs(4)});
  rounds.keys.insert(rounds.keys.end(), {'1', '*', '*', '*', '*', '*', '*', '\r'});

  BlackjackRig b;
  b.rig.random.StackDeal(rounds.Shoe());
  // The new shoe draws the ace of hearts first, which is on the table.
  b.rig.random.StackDeal({Hearts(1), Spades(13)});
  b.rig.keys.Press('N');
  for (const Key& k : rounds.keys) b.rig.keys.Press(k);
  b.Run();

  const char* playerRanks[] = {"A", "A", "A", "A", "2", "2", "3", "3"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(b.RankAt(9, 1 + 10 * i), playerRanks[i]) << i;
  const char* dealerRanks[] = {"2", "2", "3", "3", "4", "K"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b.RankAt(1, 1 + 10 * i), dealerRanks[i]) << i;
  EXPECT_EQ(b.rig.Text(1, 61, 12), "TOTAL =  24 ");
  EXPECT_EQ(b.rig.Text(3, 61, 12), "*** BUST ***");
  // One shuffle on entry and one for the new shoe; none at the tenth bet.
  EXPECT_EQ(b.rig.random.seeds.size(), 2u);
}

}  // namespace
}  // namespace zelvaro::testing
