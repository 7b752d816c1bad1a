/*
 * Turns the text of a rules choice into a BlackjackRules value and turns such values back into
 * text. ParseRules starts from the classic rules, applies the preset's options and then the
 * player's through the same ApplyOption, and last settles the cut, the name and the table id.
 * Equality looks at the rules alone, and both IsClassic and the table id rest on it, so a choice
 * is known by what it plays and not by how it was typed. A new rule therefore needs its place in
 * the comparison and in RulesWord as well as in the parser.
 */
#include "blackjack/blackjack_rules.h"

#include <array>
#include <charconv>

namespace zelvaro {
namespace {

// The options use the same syntax a player types after the preset's name.
struct Preset {
  std::string_view name;
  std::string_view options;  // applied to the classic rules
};

// The tables casinos deal, as options over the classic machine.
constexpr Preset kPresets[] = {
    {"classic", ""},
    {"single-deck", "decks=1,h17,bj=3:2,double=any2,splits=1"},
    {"double-deck", "decks=2,h17,bj=3:2,double=any2,das,splits=3"},
    {"six-deck", "decks=6,s17,bj=3:2,double=any2,das,splits=3,ls"},
    {"six-deck-h17", "decks=6,h17,bj=3:2,double=any2,das,splits=3,ls"},
    {"six-to-five", "decks=1,h17,bj=6:5,double=any2,splits=1"},
};

// Written by hand beside ApplyOption: a word or range changed there has to be changed here too.
constexpr std::string_view kOptionsHelp =
    "  decks=1|2|4|6|8   decks in the shoe\n"
    "  s17, h17          the dealer stands on, or hits, a soft 17\n"
    "  bj=3:2|6:5|1:1    what a blackjack pays\n"
    "  double=any2|9-11|10-11|anytime\n"
    "                    which hands may double (anytime: also after hitting)\n"
    "  das               double after a split\n"
    "  splits=N          N more hands by splitting, 1 to 3 (3: up to four hands)\n"
    "  rsa               aces may be split again\n"
    "  hsa               split aces may be hit (otherwise one card each)\n"
    "  ls                late surrender: half the bet back once the dealer has checked\n"
    "  nopeek            the dealer does not check: a dealer blackjack takes every bet\n"
    "  cut=P             reshuffle once P percent of the shoe is dealt, 50 to 90\n"
    "                    (75 unless the rules are classic)\n";

// The whole text must be a number: an empty one, "6x", "+6" or one too large for an int gives
// none.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One option; false when it cannot be read.
bool ApplyOption(BlackjackRules& r, std::string_view option) {
  // The equals sign decides which group of words is tried, so "das=1" and a bare "decks" are both
  // refused.
  const std::size_t equals = option.find('=');
  const std::string_view word = option.substr(0, equals);
  const std::string_view value = equals == std::string_view::npos ? std::string_view{} : option.substr(equals + 1);
  const bool hasValue = equals != std::string_view::npos;
  if (!hasValue) {
    // Of these words only s17 and h17 undo each other; the rest move a rule one way, so a later
    // option cannot take back a preset's das or ls.
    if (word == "s17") r.dealerHitsSoft17 = false;
    else if (word == "h17") r.dealerHitsSoft17 = true;
    else if (word == "das") r.doubleAfterSplit = true;
    else if (word == "rsa") r.resplitAces = true;
    else if (word == "hsa") r.hitSplitAces = true;
    else if (word == "ls") r.lateSurrender = true;
    else if (word == "nopeek") r.dealerPeeks = false;
    else return false;
    return true;
  }
  if (word == "decks") {
    const std::optional<int> n = Number(value);
    if (!n || (*n != 1 && *n != 2 && *n != 4 && *n != 6 && *n != 8)) return false;
    r.decks = *n;
  } else if (word == "bj") {
    // The two numbers are one ratio and are set together.
    if (value == "3:2") r.blackjackPays = 3, r.blackjackPer = 2;
    else if (value == "6:5") r.blackjackPays = 6, r.blackjackPer = 5;
    else if (value == "1:1") r.blackjackPays = 1, r.blackjackPer = 1;
    else return false;
  } else if (word == "double") {
    if (value == "any2") r.doubleRule = DoubleRule::Any2;
    else if (value == "9-11") r.doubleRule = DoubleRule::NineToEleven;
    else if (value == "10-11") r.doubleRule = DoubleRule::TenToEleven;
    else if (value == "anytime") r.doubleRule = DoubleRule::Anytime;
    else return false;
  } else if (word == "splits") {
    const std::optional<int> n = Number(value);
    if (!n || *n < 1 || *n > 3) return false;
    r.splits = *n;
  } else if (word == "cut") {
    const std::optional<int> n = Number(value);
    // 0 cannot be typed, so the classic machine's own reshuffle is reached only by leaving cut
    // alone.
    if (!n || *n < 50 || *n > 90) return false;
    r.cut = *n;
  } else {
    return false;
  }
  return true;
}

// Splits at commas; each piece handed to `each`, which stops at false.
template <typename Each>
bool ForEachPiece(std::string_view text, Each each) {
  for (;;) {
    const std::size_t comma = text.find(',');
    // With no comma left, substr takes all that remains. A trailing comma hands over an empty last
    // piece, which ApplyOption refuses.
    if (!each(text.substr(0, comma))) return false;
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

const Preset* FindPreset(std::string_view name) {
  for (const Preset& p : kPresets) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// Every rule in one word of the record's letters: "d6.h17.bj3-2.any2.das.sp3.ls.cut75".
std::string RulesWord(const BlackjackRules& r) {
  // Indexed by the enum's value, so the order must stay that of DoubleRule.
  constexpr std::string_view kDoubles[] = {"any2", "9-11", "10-11", "anytime"};
  std::string word = "d" + std::to_string(r.decks) + (r.dealerHitsSoft17 ? ".h17" : ".s17") + ".bj" +
                     std::to_string(r.blackjackPays) + "-" + std::to_string(r.blackjackPer) + "." +
                     std::string(kDoubles[static_cast<int>(r.doubleRule)]);
  if (r.doubleAfterSplit) word += ".das";
  word += ".sp" + std::to_string(r.splits);
  if (r.resplitAces) word += ".rsa";
  if (r.hitSplitAces) word += ".hsa";
  if (r.lateSurrender) word += ".ls";
  if (!r.dealerPeeks) word += ".nopeek";
  return word + ".cut" + std::to_string(r.cut);
}

std::string TableIdOf(const BlackjackRules& rules) {
  // The classic test comes first, so "classic,decks=1" keeps its figures with the plain classic
  // table.
  if (rules.IsClassic()) return "blackjack";
  for (const Preset& p : kPresets) {
    // Finds a preset reached by another spelling: "six-deck,h17" equals six-deck-h17 and shares
    // its id. Parsing a bare preset name never calls back here, which keeps the two functions from
    // recursing without end.
    if (ParseRules(p.name).rules == rules) return "blackjack:" + std::string(p.name);
  }
  return "blackjack:" + RulesWord(rules);
}

}  // namespace

// The name and tableId are left out on purpose: they differ between spellings of the same rules. A
// rule missing here would let two different tables share one id and mix their figures.
bool BlackjackRules::operator==(const BlackjackRules& o) const {
  return decks == o.decks && dealerHitsSoft17 == o.dealerHitsSoft17 && blackjackPays == o.blackjackPays &&
         blackjackPer == o.blackjackPer && doubleRule == o.doubleRule && doubleAfterSplit == o.doubleAfterSplit &&
         splits == o.splits && resplitAces == o.resplitAces && hitSplitAces == o.hitSplitAces &&
         lateSurrender == o.lateSurrender && dealerPeeks == o.dealerPeeks && cut == o.cut;
}

bool BlackjackRules::IsClassic() const { return *this == ClassicRules(); }

bool BlackjackRules::MayDouble(int total, int cards, bool splitHand) const {
  // Comes before the double rule, so even Anytime gives way on a split hand without das.
  if (splitHand && !doubleAfterSplit) return false;
  switch (doubleRule) {
    case DoubleRule::Anytime: return true;
    case DoubleRule::Any2: return cards == 2;
    case DoubleRule::NineToEleven: return cards == 2 && total >= 9 && total <= 11;
    case DoubleRule::TenToEleven: return cards == 2 && total >= 10 && total <= 11;
  }
  return false;
}

int BlackjackRules::ReshuffleAfter() const {
  if (cut == 0) return 40;
  // Multiplied before dividing, since cut / 100 alone would be 0 in whole numbers. Six decks at 75
  // percent: 312 * 75 / 100 = 234 cards.
  return ShoeCards() * cut / 100;
}

BlackjackRules ClassicRules() { return BlackjackRules{}; }

RulesParse ParseRules(std::string_view text) {
  const std::size_t comma = text.find(',');
  const std::string_view presetName = text.substr(0, comma);
  const Preset* preset = FindPreset(presetName);
  if (preset == nullptr) return {std::nullopt, "unknown rules '" + std::string(presetName) + "'"};
  BlackjackRules rules = ClassicRules();
  // Classic has no options and skips this block, which keeps its split aces hittable and its cut
  // at 0.
  if (!preset->options.empty()) {
    // Casinos give split aces one card each; the classic machine lets them be hit.
    rules.hitSplitAces = false;
    // The result is not looked at and reading stops at the first refusal, so options in kPresets
    // must be ones ApplyOption knows.
    ForEachPiece(preset->options, [&](std::string_view o) { return ApplyOption(rules, o); });
    // Set after the preset's options but before the player's, so a typed cut=60 still wins.
    rules.cut = 75;
  }
  std::string bad;
  const bool read = comma == std::string_view::npos ||
                    ForEachPiece(text.substr(comma + 1), [&](std::string_view o) {
                      if (ApplyOption(rules, o)) return true;
                      // Reading stops here, so the message names the first bad option only.
                      bad = std::string(o);
                      return false;
                    });
  if (!read) return {std::nullopt, "rules option '" + bad + "' cannot be read; see zelvaro --rules list"};
  // A shoe is cut; the classic machine's own reshuffle goes with its one deck.
  if (rules.cut == 0 && !rules.IsClassic() && rules.decks > 1) rules.cut = 75;
  rules.name = std::string(text);
  // Typed options may add up to classic or to another preset, so the id is worked out from the
  // rules. A bare preset is its own id, and bare classic keeps the default "blackjack".
  if (comma != std::string_view::npos) rules.tableId = TableIdOf(rules);
  else if (!rules.IsClassic()) rules.tableId = "blackjack:" + rules.name;
  return {rules, {}};
}

std::string RulesListText() {
  std::string text = "Rules for Video Blackjack (--rules PRESET[,OPTION...]):\n";
  for (const Preset& p : kPresets) {
    std::string line = "  " + std::string(p.name);
    // Pads the names to one column; a name of more than 16 letters would be cut short.
    line.resize(18, ' ');
    // Classic's option text is empty, so its rules are spelled out here and must follow the
    // defaults in BlackjackRules.
    text += line + (p.options.empty() ? "one deck, s17, bj=1:1, double=anytime, splits=1, hsa, the machine's own reshuffle"
                                      : std::string(p.options)) +
            '\n';
  }
  text += "Options, applied left to right:\n";
  text += kOptionsHelp;
  return text;
}

std::string RulesLine(const BlackjackRules& r, bool spanish) {
  // The six-deck preset reads "6 decks  S17  BJ 3:2  double: 2 cards  DAS  hands: 4  surrender".
  // The cut is not shown, so tables differing only in it read alike.
  std::string line = std::to_string(r.decks) + (spanish ? (r.decks == 1 ? " mazo" : " mazos") : (r.decks == 1 ? " deck" : " decks"));
  line += r.dealerHitsSoft17 ? "  H17" : "  S17";
  line += "  BJ " + std::to_string(r.blackjackPays) + ":" + std::to_string(r.blackjackPer);
  switch (r.doubleRule) {
    case DoubleRule::Any2: line += spanish ? "  doble: 2 cartas" : "  double: 2 cards"; break;
    case DoubleRule::NineToEleven: line += spanish ? "  doble: 9-11" : "  double: 9-11"; break;
    case DoubleRule::TenToEleven: line += spanish ? "  doble: 10-11" : "  double: 10-11"; break;
    case DoubleRule::Anytime: line += spanish ? "  doble: siempre" : "  double: anytime"; break;
  }
  if (r.doubleAfterSplit) line += "  DAS";
  line += (spanish ? "  manos: " : "  hands: ") + std::to_string(r.MaxHands());
  if (r.resplitAces) line += "  RSA";
  if (r.hitSplitAces) line += "  HSA";
  if (r.lateSurrender) line += spanish ? "  rendicion" : "  surrender";
  if (!r.dealerPeeks) line += spanish ? "  sin mirar" : "  no peek";
  return line;
}

}  // namespace zelvaro
