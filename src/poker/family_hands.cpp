#include "poker/family_hands.h"

#include <algorithm>

namespace zelvaro {
namespace {

// What the line tests read: the natural cards by rank, and the wild ones.
struct Shape {
  std::array<int, 15> count{};  // natural cards of each rank 1..13
  int wild = 0;
  int most = 0;   // the most natural cards of one rank
  int pairs = 0;  // ranks held exactly twice
  bool suited = false;
};

Shape ShapeOf(PokerFamily family, const std::array<int, 5>& ranks, bool suited) {
  Shape s;
  s.suited = suited;
  for (int rank : ranks) {
    if (IsWild(family, rank)) {
      ++s.wild;
    } else {
      ++s.count[rank];
    }
  }
  for (int rank = 1; rank <= 13; ++rank) {
    s.most = std::max(s.most, s.count[rank]);
    s.pairs += s.count[rank] == 2;
  }
  return s;
}

// The natural cards are different ranks that five ranks in a row hold, the
// ace low (A-2-3-4-5) or high (10-J-Q-K-A); nothing wraps past the king.
// The wild cards fill the rest of the run.
bool MakesRunFrom(const Shape& s, int low) {
  for (int rank = 1; rank <= 13; ++rank) {
    if (s.count[rank] == 0) continue;
    const int place = rank == 1 && low > 1 ? 14 : rank;
    if (s.count[rank] > 1 || place < low || place > low + 4) return false;
  }
  return true;
}
bool MakesStraight(const Shape& s) {
  for (int low = 1; low <= 10; ++low) {
    if (MakesRunFrom(s, low)) return true;
  }
  return false;
}
bool MakesRoyal(const Shape& s) { return MakesRunFrom(s, 10); }

bool FullHouse(const Shape& s) {
  const bool natural = s.most == 3 && s.pairs == 1;
  return s.wild == 0 ? natural : s.wild == 1 && s.pairs == 2;
}

// Four of a kind's rank and its kicker, for the bonus families.
struct Quad {
  int rank = 0;
  int kicker = 0;
};
Quad QuadOf(const Shape& s) {
  Quad q;
  for (int rank = 1; rank <= 13; ++rank) {
    if (s.count[rank] == 4) q.rank = rank;
    if (s.count[rank] == 1) q.kicker = rank;
  }
  return q;
}
bool LowQuad(int rank) { return rank >= 2 && rank <= 4; }

// Jacks or better, bonus and double double bonus differ only in how four of
// a kind pays; these are their lines, as in their pay tables' orders.
enum Natural { kRoyal, kStraightFlush, kFour, kFull, kFlush, kStraight, kThree, kTwoPair, kHighPair, kNothing };

Natural NaturalHand(const Shape& s, int lowestHighPair) {
  const bool straight = MakesStraight(s);
  if (s.suited && MakesRoyal(s)) return kRoyal;
  if (s.suited && straight) return kStraightFlush;
  if (s.most == 4) return kFour;
  if (FullHouse(s)) return kFull;
  if (s.suited) return kFlush;
  if (straight) return kStraight;
  if (s.most == 3) return kThree;
  if (s.pairs == 2) return kTwoPair;
  for (int rank = 1; rank <= 13; ++rank) {
    if (s.count[rank] == 2 && (rank == 1 || rank >= lowestHighPair)) return kHighPair;
  }
  return kNothing;
}

int JacksLine(const Shape& s) {
  const Natural hand = NaturalHand(s, kJack);
  return hand == kNothing ? kNoPayLine : hand;
}

// Royal, straight flush, four aces, four 2s-4s, four 5s-kings, then as jacks.
int BonusLine(const Shape& s) {
  const Natural hand = NaturalHand(s, kJack);
  if (hand == kNothing) return kNoPayLine;
  if (hand < kFour) return hand;
  if (hand > kFour) return hand + 2;
  const int rank = QuadOf(s).rank;
  return rank == kAce ? 2 : LowQuad(rank) ? 3 : 4;
}

// Royal, straight flush, four aces with a 2-4, four 2s-4s with an A-4, four
// aces, four 2s-4s, four 5s-kings, then as jacks.
int DoubleDoubleBonusLine(const Shape& s) {
  const Natural hand = NaturalHand(s, kJack);
  if (hand == kNothing) return kNoPayLine;
  if (hand < kFour) return hand;
  if (hand > kFour) return hand + 4;
  const Quad q = QuadOf(s);
  if (q.rank == kAce) return LowQuad(q.kicker) ? 2 : 4;
  if (LowQuad(q.rank)) return q.kicker == kAce || LowQuad(q.kicker) ? 3 : 5;
  return 6;
}

// Natural royal, four deuces, wild royal, five of a kind, straight flush,
// four of a kind, full house, flush, straight, three of a kind.
int DeucesLine(const Shape& s) {
  const int most = s.most + s.wild;
  if (s.wild == 0 && s.suited && MakesRoyal(s)) return 0;
  if (s.wild == 4) return 1;
  if (s.suited && MakesRoyal(s)) return 2;
  if (most == 5) return 3;
  if (s.suited && MakesStraight(s)) return 4;
  if (most == 4) return 5;
  if (FullHouse(s)) return 6;
  if (s.suited) return 7;
  if (MakesStraight(s)) return 8;
  if (most == 3) return 9;
  return kNoPayLine;
}

// Natural royal, five of a kind, wild royal, straight flush, four of a kind,
// full house, flush, straight, three of a kind, two pair, kings or better.
int JokerLine(const Shape& s) {
  const int most = s.most + s.wild;
  if (s.wild == 0 && s.suited && MakesRoyal(s)) return 0;
  if (most == 5) return 1;
  if (s.suited && MakesRoyal(s)) return 2;
  if (s.suited && MakesStraight(s)) return 3;
  if (most == 4) return 4;
  if (FullHouse(s)) return 5;
  if (s.suited) return 6;
  if (MakesStraight(s)) return 7;
  if (most == 3) return 8;
  if (s.pairs == 2) return 9;
  const bool highCard = s.count[kAce] > 0 || s.count[kKing] > 0;
  if (s.count[kAce] == 2 || s.count[kKing] == 2 || (s.wild == 1 && highCard)) return 10;
  return kNoPayLine;
}

}  // namespace

int LineOfRanks(PokerFamily family, const std::array<int, 5>& ranks, bool suited) {
  const Shape s = ShapeOf(family, ranks, suited);
  switch (family) {
    case PokerFamily::kJacks: return JacksLine(s);
    case PokerFamily::kBonus: return BonusLine(s);
    case PokerFamily::kDoubleDoubleBonus: return DoubleDoubleBonusLine(s);
    case PokerFamily::kDeuces: return DeucesLine(s);
    case PokerFamily::kJoker: return JokerLine(s);
  }
  return kNoPayLine;
}

int LineOfCards(PokerFamily family, const std::array<Card, 5>& cards) {
  std::array<int, 5> ranks{};
  int suit = 0;
  bool suited = true;
  for (int i = 0; i < 5; ++i) {
    ranks[i] = cards[i].rank;
    if (IsWild(family, cards[i].rank)) continue;
    suited = suited && (suit == 0 || cards[i].suit == suit);
    suit = cards[i].suit;
  }
  return LineOfRanks(family, ranks, suited);
}

}  // namespace zelvaro
