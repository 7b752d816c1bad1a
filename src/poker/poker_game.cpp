/*
 * Holds the rules of the poker families and turns text into a game and back. ReadPokerGame takes
 * either a preset's id or a family with its own pays; the second form goes through Split, ReadPay
 * and ReadTable, and the first fault found stops the reading with its reason in the error text.
 * PayTableText writes a table in the form that ReadPokerGame accepts, and that text also serves as
 * the id of a game that matches no preset. The family table is indexed by PokerFamily, so its
 * entries must keep the order of that enum.
 */
#include "poker/poker_game.h"

#include <charconv>
#include <vector>

namespace zelvaro {
namespace {

// These are pairs of English and Spanish labels, not the line numbers of the same names in
// pay_table.h. ShowPayTable gives a label 16 columns and cuts what is longer; "REAL CON COMODIN"
// fills them exactly.
constexpr PayLineName kRoyalFlush{"ROYAL FLUSH", "ESCALERA REAL"};
constexpr PayLineName kStraightFlush{"STRAIGHT FLUSH", "ESCALERA COLOR"};
constexpr PayLineName kFourOfAKind{"FOUR OF A KIND", "POKER"};
constexpr PayLineName kFullHouse{"FULL HOUSE", "FULL"};
constexpr PayLineName kFlush{"FLUSH", "COLOR"};
constexpr PayLineName kStraight{"STRAIGHT", "ESCALERA"};
constexpr PayLineName kThreeOfAKind{"THREE OF A KIND", "TRIO"};
constexpr PayLineName kTwoPair{"TWO PAIR", "DOBLE PAREJA"};
constexpr PayLineName kJacksOrBetter{"JACKS OR BETTER", "JOTAS O MEJOR"};
constexpr PayLineName kFourAces{"FOUR ACES", "POKER DE ASES"};
constexpr PayLineName kFourLow{"FOUR 2S-4S", "POKER DE 2 A 4"};
constexpr PayLineName kFourHigh{"FOUR 5S-KINGS", "POKER DE 5 A K"};
constexpr PayLineName kNaturalRoyal{"NATURAL ROYAL", "REAL NATURAL"};
constexpr PayLineName kWildRoyal{"WILD ROYAL", "REAL CON COMODIN"};
constexpr PayLineName kFiveOfAKind{"FIVE OF A KIND", "REPOKER"};

// Each family's lines in the order its pays are written.
constexpr std::array<FamilyRules, kPokerFamilyCount> kFamilies{{
    {"jacks", "JACKS OR BETTER", 9,
     {kRoyalFlush, kStraightFlush, kFourOfAKind, kFullHouse, kFlush, kStraight, kThreeOfAKind, kTwoPair,
      kJacksOrBetter},
     52},
    {"bonus", "BONUS POKER", 11,
     {kRoyalFlush, kStraightFlush, kFourAces, kFourLow, kFourHigh, kFullHouse, kFlush, kStraight, kThreeOfAKind,
      kTwoPair, kJacksOrBetter},
     52},
    {"ddb", "DOUBLE DOUBLE BONUS", 13,
     {kRoyalFlush, kStraightFlush, PayLineName{"4 ACES + 2-4", "POKER ASES + 2-4"},
      PayLineName{"4 2S-4S + A-4", "POKER 2-4 + A-4"}, kFourAces, kFourLow, kFourHigh, kFullHouse, kFlush, kStraight,
      kThreeOfAKind, kTwoPair, kJacksOrBetter},
     52},
    {"deuces", "DEUCES WILD", 10,
     {kNaturalRoyal, PayLineName{"FOUR DEUCES", "CUATRO DOSES"}, kWildRoyal, kFiveOfAKind, kStraightFlush,
      kFourOfAKind, kFullHouse, kFlush, kStraight, kThreeOfAKind},
     52},
    {"joker", "JOKER POKER", 11,
     {kNaturalRoyal, kFiveOfAKind, kWildRoyal, kStraightFlush, kFourOfAKind, kFullHouse, kFlush, kStraight,
      kThreeOfAKind, kTwoPair, PayLineName{"KINGS OR BETTER", "REYES O MEJOR"}},
     53},
}};

// Above this a pay times the coins and the credits would leave the range the
// machine counts in.
constexpr int kMostPerCoin = 100000;

// Empty parts are kept, so "9,,6" gives three parts and an empty text gives one; that lets ReadPay
// report a missing pay. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> parts;
  // Each turn cuts off one part together with its separator; what is left after the last separator
  // is added below.
  for (std::size_t at; (at = text.find(by)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    parts.push_back(text.substr(0, at));
  }
  parts.push_back(text);
  return parts;
}

// One pay, or the reason it is not one.
std::optional<int> ReadPay(std::string_view text, std::string& error) {
  if (text.empty()) {
    error = "a pay is missing";
    return std::nullopt;
  }
  // The minus sign is taken off first so that "-5" is reported as negative and not as something
  // unreadable.
  const bool negative = text[0] == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  int value = 0;
  const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must use up the whole text, so "9x" is refused although from_chars would read the
  // 9. When a number is too large, from_chars still moves past all its digits, so this test holds
  // for it too.
  const bool whole = !digits.empty() && digits[0] != '+' && end == digits.data() + digits.size();
  if (!whole || (status != std::errc() && status != std::errc::result_out_of_range)) {
    error = "'" + std::string(text) + "' is not a whole number";
  } else if (negative) {
    // Any leading minus before a whole number ends here, "-0" included.
    error = "the pay '" + std::string(text) + "' is negative";
  } else if (status == std::errc::result_out_of_range || value > kMostPerCoin) {
    // The status has to be tested as well as the value: on overflow from_chars leaves value at 0,
    // which would pass for a valid pay. 100000 itself is still accepted, and so is a plain 0.
    error = "the pay '" + std::string(text) + "' is more than " + std::to_string(kMostPerCoin) + " per coin";
  } else {
    return value;
  }
  return std::nullopt;
}

// Reads the part after the colon. For jacks, "250/600,50,25,9,6,4,3,2,1" splits into nine parts,
// the first holding both royal pays.
std::optional<PokerTable> ReadTable(PokerFamily family, std::string_view pays, std::string& error) {
  const FamilyRules& rules = RulesOf(family);
  const std::vector<std::string_view> parts = Split(pays, ',');
  const int given = static_cast<int>(parts.size());
  if (given != rules.lineCount) {
    error = std::string(rules.id) + " takes " + std::to_string(rules.lineCount) + " pays, the royal flush first (" +
            std::to_string(given) + " given); see zelvaro --games";
    return std::nullopt;
  }
  // Pays beyond the family's last line stay 0.
  PokerTable table{family, {}, 0};
  const std::vector<std::string_view> royal = Split(parts[0], '/');
  // Exactly one slash is required, so both "250" and "250/600/800" are refused.
  if (royal.size() != 2) {
    error = "the royal flush is written A/B, its pay on 1 to 4 coins and on 5 coins ('" + std::string(parts[0]) +
            "' given)";
    return std::nullopt;
  }
  const auto small = ReadPay(royal[0], error);
  // The second pay is read only if the first was good, so the error keeps the first reason.
  const auto full = small ? ReadPay(royal[1], error) : std::nullopt;
  if (!full) return std::nullopt;
  table.pays[0] = *small;
  table.royalFullBet = *full;
  for (int line = 1; line < rules.lineCount; ++line) {
    const auto pay = ReadPay(parts[line], error);
    if (!pay) return std::nullopt;
    table.pays[line] = *pay;
  }
  return table;
}

// The id and name are copied into strings the game owns.
PokerGame GameOf(const PokerPreset& preset) {
  return {std::string(preset.id), std::string(preset.name), preset.table};
}

}  // namespace

// The enum value is used directly as an index, with no range check. The reference points to
// constant data and stays valid for the whole run.
const FamilyRules& RulesOf(PokerFamily family) { return kFamilies[static_cast<int>(family)]; }

PokerGame ClassicGame() { return GameOf(kPokerPresets[0]); }

// The royal's two pays are joined by a slash and the others follow in line order. Numbers are
// written afresh, so a pay typed as "09" comes out as "9".
std::string PayTableText(const PokerTable& table) {
  const FamilyRules& rules = RulesOf(table.family);
  std::string text = std::string(rules.id) + ":" + std::to_string(table.pays[0]) + "/" +
                     std::to_string(table.royalFullBet);
  for (int line = 1; line < rules.lineCount; ++line) text += "," + std::to_string(table.pays[line]);
  return text;
}

// Preset ids are tried first and must match exactly, case included. An empty result comes with a
// reason in error; on success error is not written.
std::optional<PokerGame> ReadPokerGame(std::string_view text, std::string& error) {
  for (const PokerPreset& preset : kPokerPresets) {
    if (text == preset.id) return GameOf(preset);
  }
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    error = "unknown game '" + std::string(text) + "'; see zelvaro --games";
    return std::nullopt;
  }
  const std::string_view familyId = text.substr(0, colon);
  for (int f = 0; f < kPokerFamilyCount; ++f) {
    if (kFamilies[f].id != familyId) continue;
    // The loop index is also the family's enum value, which again depends on the order of the
    // table. Once the family id matches, the function returns from this turn whatever the pays
    // turn out to be.
    const auto table = ReadTable(static_cast<PokerFamily>(f), text.substr(colon + 1), error);
    if (!table) return std::nullopt;
    // Pays typed out in full that equal a preset give that preset, so the same table does not go
    // by two ids. The classic game is passed over here and tried last, which lets another preset
    // with the same pays come first.
    for (const PokerPreset& preset : kPokerPresets) {
      if (preset.table == *table && preset.id != "classic") return GameOf(preset);
    }
    if (*table == kPokerPresets[0].table) return GameOf(kPokerPresets[0]);
    // The id is built from the table that was read, not from the typed text, so different
    // spellings of the same pays share one id.
    return PokerGame{PayTableText(*table), std::string(kFamilies[f].name), *table};
  }
  error = "unknown family '" + std::string(familyId) + "'; the families are jacks, bonus, ddb, deuces and joker";
  return std::nullopt;
}

std::string GamesListing() {
  std::string text = "Video Poker games (zelvaro --game ID), pays per coin:\n";
  for (const PokerPreset& preset : kPokerPresets) {
    std::string id(preset.id);
    // Pads the id to 25 characters so the tables line up; a longer id would be cut.
    id.resize(25, ' ');
    text += "  " + id + PayTableText(preset.table) + "\n";
  }
  text +=
      "\nAny other table: --game FAMILY:PAYS, the pays from the royal flush down,\n"
      "the royal written A/B for 1 to 4 coins and for 5 coins. The families:\n";
  for (const FamilyRules& rules : kFamilies) {
    text += "  " + std::string(rules.id) + " (" + std::string(rules.name) + ", " + std::to_string(rules.deckSize) +
            " cards" + (rules.id == "deuces" ? ", the 2s wild" : rules.id == "joker" ? ", the joker wild" : "") +
            "):\n   ";
    // Counts the columns used in the current line, beginning with the three blanks of the indent.
    std::size_t width = 3;
    for (int line = 0; line < rules.lineCount; ++line) {
      std::string name(rules.lines[line].english);
      // The comma or the line end is part of the name, so it counts as one column either way.
      name += line + 1 < rules.lineCount ? "," : "\n";
      // The extra 1 is the blank before the name. For jacks the names up to "STRAIGHT," reach
      // column 77, and "THREE OF A KIND," would need 17 more, so it starts a new line.
      if (width + name.size() + 1 > 78) {
        text += "\n   ";
        width = 3;
      }
      text += " " + name;
      width += name.size() + 1;
    }
  }
  return text;
}

}  // namespace zelvaro
