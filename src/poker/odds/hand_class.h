#pragma once
// The hand classes of a strategy chart: what a held set of cards is in a
// player's words ("4 to a flush, 1 high card", "a pair of jacks or better",
// "1 deuce, 4 to a royal flush"). A chart ranks classes; a hand plays the
// hold of the highest class it has.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/session.h"

namespace zelvaro {

// What the words of a game's classes depend on. Cards are numbered
// rank-major as the draw counts number them ((rank - 1) * 4 + suit, 0..51,
// the ace rank 1), the joker 52.
struct HandTraits {
  bool deucesWild = false;
  bool joker = false;
  // The lowest rank value (2..14, the ace 14) of a pair that pays; 15 where
  // no pair pays. Cards from it up are the "high cards".
  int lowestHighCard = 11;
};

enum class ClassKind : std::uint8_t {
  Nothing,         // draw five new cards
  Made,            // five cards kept for their pay: line
  OfAKind,         // count cards of rank
  TwoPair,         // rank: the higher pair's
  RoyalDraw,       // count to a royal flush; ranks: the natural cards'
  StraightFlushDraw,  // count to a straight flush; highs; windows
  FlushDraw,       // count to a flush; highs
  StraightDraw,    // count to a straight; highs; windows
  UnsuitedHigh,    // high cards of different suits; ranks
  Single,          // one card: rank
  WildsAlone,      // only the wild cards
};

inline constexpr std::uint8_t kAnyWilds = 1, kAnyRank = 2;

// One class. Ranks are values 2..14 (the ace 14); a rank set is a mask of
// bit value - 2.
struct HandClass {
  ClassKind kind = ClassKind::Nothing;
  std::uint8_t wilds = 0;  // wild cards kept
  std::uint8_t count = 0;  // cards kept, the wild ones included
  std::uint8_t highs = 0;
  std::uint8_t windows = 0;  // of the ten straights, those that hold the natural cards
  std::uint8_t rank = 0;   // line for Made
  std::uint16_t ranks = 0;
  // What the class leaves open: kAnyWilds, the wild cards' count (a
  // natural hand included); kAnyRank, the ranks or the high cards.
  std::uint8_t open = 0;

  std::uint64_t Key() const {
    return std::uint64_t(open) << 56 | std::uint64_t(kind) << 48 | std::uint64_t(wilds) << 40 | std::uint64_t(count) << 32 |
           std::uint64_t(highs) << 28 | std::uint64_t(windows) << 20 |
           std::uint64_t(rank) << 14 | ranks;
  }
  friend bool operator==(const HandClass& a, const HandClass& b) { return a.Key() == b.Key(); }
};

// The class of the held set (bit j: the j-th card kept) of five ascending
// rank-major cards; false for a hold no chart lists (a pair with a kicker,
// five cards that pay nothing). madeLine: the game's line for the five
// cards, negative when they pay nothing; read only when all five are kept.
bool ClassifyHold(const std::array<int, 5>& ascendingCards, unsigned held, const HandTraits& traits, int madeLine,
                  HandClass& out);

// The classes a held set falls in, the one ClassifyHold gives first, then
// the broader ones that leave its ranks, its high cards or its wild cards
// open ("3 to a royal flush", "a pair"): a short chart names those.
struct HoldClasses {
  int count = 0;
  std::array<HandClass, 4> classes{};
};
HoldClasses ClassesOfHold(const std::array<int, 5>& ascendingCards, unsigned held, const HandTraits& traits,
                          int madeLine);

// A class in words, split so that neighbouring lines of a chart can share
// their words: alone it is whole; with others of the same whole it is open +
// what tells the classes apart, joined ("J-A", "0-1 high cards", "K Q J,
// Q J") + close. Where the classes joined are all the game has of that
// whole, the whole says it.
struct ClassWords {
  enum class Item { None, Rank, Highs, Text, Line };
  std::string whole, open, close;
  Item item = Item::None;
  int number = 0;    // the rank value, the high cards or the paying line
  std::string text;  // for Item::Text and Item::Line
};
// madeLineName: the game's name of the paying line in the language, for Made.
ClassWords WordsOf(const HandClass& c, const HandTraits& traits, Language language, const std::string& madeLineName);

// The items of several classes of one whole, joined as WordsOf says.
std::string JoinItems(const std::vector<ClassWords>& words, Language language);

}  // namespace zelvaro
