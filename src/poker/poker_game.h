#pragma once
// A video-poker game as one value: its family (which hands pay, which cards
// are wild, the size of the deck) and its pay table. The round, its screen,
// the coach and the mathematics all take this one value.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvaro {

enum class PokerFamily : std::uint8_t { kJacks, kBonus, kDoubleDoubleBonus, kDeuces, kJoker };
inline constexpr int kPokerFamilyCount = 5;

inline constexpr int kMaxCoins = 5;
// The most pay lines a family has (double double bonus).
inline constexpr int kMaxPayLines = 13;
// A hand that pays nothing, in every family.
inline constexpr int kNoPayLine = kMaxPayLines;
// The joker's deck number, after the 52 cards (Card::FromNumber's numbering).
inline constexpr int kJokerNumber = 53;

struct PayLineName {
  std::string_view english;
  std::string_view spanish;
};

// A family's hands best first: a hand pays at the first of its lines that it
// makes. The first line is the natural royal flush, whose pay at 5 coins is a
// table's own.
struct FamilyRules {
  std::string_view id;    // as written in FAMILY:PAYS
  std::string_view name;  // the title of a table of its own
  int lineCount = 0;
  std::array<PayLineName, kMaxPayLines> lines{};
  int deckSize = 52;
};

const FamilyRules& RulesOf(PokerFamily family);

// Pays per coin, best line first; pays[0] is the royal flush on 1 to 4 coins.
struct PokerTable {
  PokerFamily family = PokerFamily::kJacks;
  std::array<int, kMaxPayLines> pays{};
  int royalFullBet = 0;  // the royal flush per coin on 5 coins

  int LineCount() const { return RulesOf(family).lineCount; }
  // The pay per coin of a line at a bet of 1..5 coins; 0 for kNoPayLine.
  constexpr int PayPerCoin(int line, int coinsBet) const {
    if (line < 0 || line >= kMaxPayLines) return 0;
    return line == 0 && coinsBet == kMaxCoins ? royalFullBet : pays[line];
  }
  friend constexpr bool operator==(const PokerTable&, const PokerTable&) = default;
};

struct PokerPreset {
  std::string_view id;
  std::string_view name;  // as the machine's screen shows it
  PokerTable table;
};

// What casinos deal, and `classic`, the machine's own table.
inline constexpr std::array<PokerPreset, 8> kPokerPresets{{
    {"classic", "JACKS OR BETTER", {PokerFamily::kJacks, {250, 50, 25, 9, 6, 4, 3, 2, 1}, 600}},
    {"jacks-9-6", "9/6 JACKS OR BETTER", {PokerFamily::kJacks, {250, 50, 25, 9, 6, 4, 3, 2, 1}, 800}},
    {"jacks-8-5", "8/5 JACKS OR BETTER", {PokerFamily::kJacks, {250, 50, 25, 8, 5, 4, 3, 2, 1}, 800}},
    {"bonus-8-5", "8/5 BONUS POKER", {PokerFamily::kBonus, {250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}, 800}},
    {"double-bonus-10-7", "10/7 DOUBLE BONUS", {PokerFamily::kBonus, {250, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1}, 800}},
    {"double-double-bonus-9-6",
     "9/6 DOUBLE DOUBLE BONUS",
     {PokerFamily::kDoubleDoubleBonus, {250, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1}, 800}},
    {"deuces-wild", "DEUCES WILD", {PokerFamily::kDeuces, {250, 200, 25, 15, 9, 5, 3, 2, 2, 1}, 800}},
    {"joker-poker", "JOKER POKER", {PokerFamily::kJoker, {250, 200, 100, 50, 20, 7, 5, 3, 2, 1, 1}, 800}},
}};

// A game as the session plays it: a preset, or a table typed as FAMILY:PAYS.
struct PokerGame {
  std::string id;    // the preset's, or the table's FAMILY:PAYS text
  std::string name;  // the screen's title
  PokerTable table;
  friend bool operator==(const PokerGame&, const PokerGame&) = default;
};

PokerGame ClassicGame();

// The table as FAMILY:PAYS, the royal written A/B.
std::string PayTableText(const PokerTable& table);

// A preset's id, or FAMILY:PAYS. A table equal to a preset is that preset.
// Nothing when it cannot be read, with one line in `error` that names what
// is wrong.
std::optional<PokerGame> ReadPokerGame(std::string_view text, std::string& error);

// `zelvaro --games`: the presets with their tables, the families and each
// family's order of pays.
std::string GamesListing();

}  // namespace zelvaro
