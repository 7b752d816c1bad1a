/*
 * Turns a held set of cards into the class a strategy chart lists, and classes into English or
 * Spanish words. ClassifyHold parts the held cards into wild and natural ones and finds the
 * narrowest class; ClassesOfHold calls it and adds broader classes, with fields zeroed and flagged
 * in open. WordsOf splits a class into shared words and an item, and JoinItems joins the items of
 * classes that share their words. Nothing is kept between calls. A field that does not tell two
 * classes apart has to be zero, because Key(), and so equality, reads every field.
 */
#include "poker/odds/hand_class.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace zelvaro {
namespace {

constexpr int kJoker = 52;
constexpr int kTen = 10, kAce = 14;

// 2..14, the ace 14.
constexpr int ValueOf(int card) { return card / 4 == 0 ? kAce : card / 4 + 1; }

// Cards 4 to 7 are the deuces; in a game where they are not wild they count as natural 2s.
bool IsWild(int card, const HandTraits& t) { return (t.joker && card == kJoker) || (t.deucesWild && card / 4 == 1); }

// How many of the ten straights (A-5 to 10-A) hold every one of the values.
// Where deuces are wild, no natural 2 can be drawn: a straight through 2 is
// one card short, as against a draw open at its other end.
int WindowsHolding(std::uint16_t values, const HandTraits& t) {
  int windows = 0;
  // Starting at 3 leaves out A-5 and 2-6, the two straights with a 2 in them, so eight windows
  // remain.
  for (int low = t.deucesWild ? 3 : 1; low <= 10; ++low) {
    std::uint16_t window = 0;
    // A v of 1 is the ace at the low end and maps to the ace's bit 12. A 2 3 4 fits the window of
    // low 1 alone; 5 6 7 8 fits those of low 4 and low 5.
    for (int v = low; v < low + 5; ++v) window |= std::uint16_t(1u << ((v == 1 ? kAce : v) - 2));
    if ((values & ~window) == 0) ++windows;
  }
  return windows;
}

}  // namespace

// Later tests rely on earlier ones having returned: past the pair test all natural values differ,
// and past the single card there are at least two of them. On false, out may be partly filled and
// is not to be used.
bool ClassifyHold(const std::array<int, 5>& cards, unsigned held, const HandTraits& traits, int madeLine,
                  HandClass& out) {
  out = HandClass{};
  int wilds = 0, naturals = 0, highs = 0;
  std::array<int, 15> copies{};
  std::uint16_t values = 0;
  int suit = -1;
  bool suited = true;
  for (int j = 0; j < 5; ++j) {
    if (!(held & (1u << j))) continue;
    const int card = cards[j];
    if (IsWild(card, traits)) {
      ++wilds;
      continue;
    }
    ++naturals;
    const int value = ValueOf(card);
    ++copies[value];
    values |= std::uint16_t(1u << (value - 2));
    if (value >= traits.lowestHighCard) ++highs;
    // Comparing with the natural card before is enough, since suited never turns true again. Wild
    // cards were skipped above and so break no suit.
    if (suit >= 0 && card % 4 != suit) suited = false;
    suit = card % 4;
  }
  out.wilds = static_cast<std::uint8_t>(wilds);
  out.count = static_cast<std::uint8_t>(wilds + naturals);
  // Five kept cards are named by their pay alone, before pairs or suits are looked at.
  if (out.count == 5) {
    if (madeLine < 0) return false;
    out.kind = ClassKind::Made;
    out.rank = static_cast<std::uint8_t>(madeLine);
    return true;
  }
  if (naturals == 0) {
    out.kind = wilds == 0 ? ClassKind::Nothing : ClassKind::WildsAlone;
    return true;
  }
  const int distinct = std::popcount(values);
  // Fewer values than natural cards means that a value repeats. K K 7 has two values but one pair,
  // so it passes neither test below and is refused.
  if (distinct < naturals) {
    int paired = 0, highest = 0;
    for (int v = 2; v <= kAce; ++v) {
      if (copies[v] >= 2) {
        ++paired;
        // The loop climbs, so the last pair found is the higher one: J J 4 4 gives 11.
        highest = v;
      }
    }
    if (paired == 1 && distinct == 1) {
      out.kind = ClassKind::OfAKind;
      out.rank = static_cast<std::uint8_t>(highest);
      return true;
    }
    if (paired == 2 && distinct == 2 && wilds == 0) {
      out.kind = ClassKind::TwoPair;
      out.rank = static_cast<std::uint8_t>(highest);
      return true;
    }
    return false;
  }
  // A lone natural card is Single even with wild cards beside it; count includes them.
  if (naturals == 1) {
    out.kind = ClassKind::Single;
    // One bit is set, and its index gives the value back: a king is bit 11, and 11 + 2 is 13.
    out.rank = static_cast<std::uint8_t>(std::countr_zero(values) + 2);
    return true;
  }
  out.highs = static_cast<std::uint8_t>(highs);
  const int windows = WindowsHolding(values, traits);
  out.windows = static_cast<std::uint8_t>(windows);
  // The mask covers bits 0 to 7, the values 2 to 9. With none of them set, every natural card is a
  // 10 or higher.
  const bool royalRanks = (values & ((1u << (kTen - 2)) - 1)) == 0;
  if (suited) {
    out.ranks = values;
    // Royal ranks are tested first, because cards from 10 up also fit the 10-A window and would
    // pass as a straight flush draw.
    out.kind = royalRanks ? ClassKind::RoyalDraw : windows > 0 ? ClassKind::StraightFlushDraw : ClassKind::FlushDraw;
    // Ranks left in place would split one class into many keys: K 9 4 2 and K 8 5 3 of one suit
    // are both 4 to a flush with 1 high card where jacks or better pay.
    if (out.kind != ClassKind::RoyalDraw) out.ranks = 0;
    if (out.kind == ClassKind::RoyalDraw) out.windows = 0;
    if (out.kind == ClassKind::FlushDraw) out.windows = 0;
    return true;
  }
  // Four unsuited high cards such as J Q K A go on to be a straight draw with one window. Where no
  // pair pays, highs is 0 and this test never passes.
  if (highs == naturals && wilds == 0 && naturals <= 3) {
    out.kind = ClassKind::UnsuitedHigh;
    out.ranks = values;
    out.highs = 0;
    out.windows = 0;
    return true;
  }
  if (windows == 0) return false;
  out.kind = ClassKind::StraightDraw;
  return true;
}

namespace {

// The class with its ranks or high cards left open; false where it has
// neither (or they make it what it is: a single low card).
bool AnyRank(HandClass& c, const HandTraits& t) {
  switch (c.kind) {
    case ClassKind::OfAKind:
    case ClassKind::TwoPair:
      c.rank = 0;
      break;
    case ClassKind::RoyalDraw:
    case ClassKind::UnsuitedHigh:
      c.ranks = 0;
      c.highs = 0;
      break;
    case ClassKind::Single:
      if (c.rank < t.lowestHighCard) return false;
      c.rank = 0;
      break;
    case ClassKind::StraightFlushDraw:
    case ClassKind::FlushDraw:
    case ClassKind::StraightDraw:
      // Where no pair pays, highs is 0 in every draw, so the open class would only repeat the
      // narrow one under another key.
      if (t.lowestHighCard > kAce) return false;
      c.highs = 0;
      break;
    default:
      return false;
  }
  c.open |= kAnyRank;
  return true;
}

}  // namespace

// A pair in a game with wild deuces gives four classes, as many as the array holds; a low single
// card in a game without wild cards gives one. A refused hold gives a count of 0.
HoldClasses ClassesOfHold(const std::array<int, 5>& cards, unsigned held, const HandTraits& traits, int madeLine) {
  HoldClasses all;
  HandClass fine;
  if (!ClassifyHold(cards, held, traits, madeLine, fine)) return all;
  all.classes[all.count++] = fine;
  HandClass broad = fine;
  if (AnyRank(broad, traits)) all.classes[all.count++] = broad;
  const bool wild = traits.deucesWild || traits.joker;
  if (wild && fine.kind != ClassKind::Nothing && fine.kind != ClassKind::WildsAlone) {
    // n is read once, so the classes appended here are not widened again.
    for (int i = 0, n = all.count; i < n; ++i) {
      HandClass anyWilds = all.classes[i];
      // Zeroing the count lets hands that differ only in wild cards meet in one class: three royal
      // cards with a deuce and four natural ones both become 4 to a royal flush, with ranks and
      // wild cards open.
      anyWilds.wilds = 0;
      anyWilds.open |= kAnyWilds;
      all.classes[all.count++] = anyWilds;
    }
  }
  return all;
}

namespace {

// The value indexes the table directly and has to be 2 to 14. The rank 0 of a class with kAnyRank
// stays away from here, since WordsOf gives it Item::None.
std::string RankText(int value) {
  constexpr const char* kTexts[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  return kTexts[value - 2];
}

// "A K Q": the ranks of a set, highest first.
std::string RanksDescending(std::uint16_t values) {
  std::string text;
  for (int v = kAce; v >= 2; --v) {
    if (!(values & (1u << (v - 2)))) continue;
    if (!text.empty()) text += ' ';
    text += RankText(v);
  }
  return text;
}

// "0-2", "J-A", "2, 5": ascending, runs of three or more as ranges.
std::string Ranges(std::vector<int> numbers, std::string (*name)(int)) {
  // The run search needs sorted, different numbers: a repeated one would cut a run in two.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::string text;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    // j is the last index of the run, so a difference of 2 means three numbers: 11 12 13 gives
    // "J-K", while 11 12 gives "J, Q".
    if (j - i >= 2) {
      text += name(numbers[i]) + "-" + name(numbers[j]);
    } else {
      text += name(numbers[i]);
      if (j > i) text += ", " + name(numbers[j]);
    }
    i = j + 1;
  }
  return text;
}

std::string Number(int n) { return std::to_string(n); }

std::string SentenceCase(const std::string& upper) {
  std::string text = upper;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
  }
  return text;
}

std::string WildsText(const HandClass& c, const HandTraits& t, bool spanish) {
  if (t.joker) return spanish ? "comodin" : "joker";
  const std::string n = std::to_string(c.wilds);
  if (spanish) return n + (c.wilds == 1 ? " comodin" : " comodines");
  return n + (c.wilds == 1 ? " deuce" : " deuces");
}

// The gaps of a draw as players count them: the cards it lacks of its
// straights less the one they could all come from, an end at the ace
// counted as a gap. A wild card can leave more straights open than there
// are cards to draw: "open 4 ways".
std::string GapsText(int count, int windows, bool spanish) {
  // The cards 5 6 7 fit three straights, so 6 - 3 - 3 leaves no gap; 5 6 8 fits two and has 1 gap.
  // A wild deuce with 6 7 is three cards that fit four straights, which gives -1 and the other
  // wording.
  const int gaps = 6 - count - windows;
  if (gaps < 0) return (spanish ? "abierta de " : "open ") + std::to_string(windows) + (spanish ? " maneras" : " ways");
  if (spanish) return gaps == 0 ? "sin hueco" : std::to_string(gaps) + (gaps == 1 ? " hueco" : " huecos");
  return gaps == 0 ? "no gap" : std::to_string(gaps) + (gaps == 1 ? " gap" : " gaps");
}

// Paying lines in the pay table's order, three or more running as "Royal
// flush to four of a kind".
std::string JoinLines(std::vector<ClassWords> words, bool spanish) {
  // The classes arrive in the chart's order, and a run is only found between neighbours.
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  std::string text;
  const auto lower = [&text](const std::string& name) {
    // Only the name that opens the text keeps its capital. The cast is needed because tolower is
    // undefined for a negative char.
    return text.empty() ? name : std::string(1, char(std::tolower(static_cast<unsigned char>(name[0])))) + name.substr(1);
  };
  for (std::size_t i = 0; i < words.size();) {
    std::size_t j = i;
    while (j + 1 < words.size() && words[j + 1].number == words[j].number + 1) ++j;
    if (!text.empty()) text += ", ";
    text += lower(words[i].text);
    if (j - i >= 2) {
      text += (spanish ? " hasta " : " to ") + lower(words[j].text);
    } else if (j > i) {
      text += ", " + lower(words[j].text);
    }
    i = j + 1;
  }
  return text;
}

}  // namespace

// The parts are filled by kind, then an open rank takes the item away, and the wild card prefix
// comes last: put on earlier, it would be lost where whole is replaced.
ClassWords WordsOf(const HandClass& c, const HandTraits& t, Language language, const std::string& madeLineName) {
  const bool es = language == kSpanish;
  ClassWords w;
  const std::string n = std::to_string(c.count);
  const auto set = [&w](std::string whole, std::string open, std::string close) {
    w.whole = std::move(whole);
    w.open = std::move(open);
    w.close = std::move(close);
  };
  // High cards tell draws apart only where a pair pays.
  const bool highsMatter = t.lowestHighCard <= kAce;
  const auto byHighs = [&](const std::string& whole) {
    set(whole, whole + " (", ")");
    if (highsMatter) {
      w.item = ClassWords::Item::Highs;
      w.number = c.highs;
    }
  };
  switch (c.kind) {
    case ClassKind::Nothing:
      set(es ? "Cambiar las cinco cartas" : "Draw five new cards", "", "");
      break;
    case ClassKind::Made:
      set("", "", "");
      // The empty whole makes LineText join the names even when a line holds its entire group.
      w.item = ClassWords::Item::Line;
      w.number = c.rank;
      w.text = SentenceCase(madeLineName);
      break;
    case ClassKind::OfAKind: {
      // The two arrays hide the Language values of the same names within this case, so es has to
      // be worked out before. The index is the number of cards kept, wild ones included: K K and a
      // deuce is "Three of a kind".
      static constexpr const char* kEnglish[] = {"", "", "Pair", "Three of a kind", "Four of a kind", "Five of a kind"};
      static constexpr const char* kSpanish[] = {"", "", "Pareja", "Trio", "Poker", "Repoker"};
      const std::string name = es ? kSpanish[c.count] : kEnglish[c.count];
      if (c.count == 2) {
        set(es ? "Una pareja" : "A pair", es ? "Pareja de " : "Pair of ", "");
      } else {
        set(name, name + " (", ")");
      }
      w.item = ClassWords::Item::Rank;
      w.number = c.rank;
      break;
    }
    case ClassKind::TwoPair:
      set(es ? "Doble pareja" : "Two pair", es ? "Doble pareja (la mayor " : "Two pair (higher pair ", ")");
      w.item = ClassWords::Item::Rank;
      w.number = c.rank;
      break;
    case ClassKind::RoyalDraw: {
      const std::string whole = n + (es ? " a escalera real" : " to a royal flush");
      set(whole, whole + " (", ")");
      w.item = ClassWords::Item::Text;
      w.text = RanksDescending(c.ranks);
      break;
    }
    case ClassKind::StraightFlushDraw:
      byHighs(n + (es ? " a escalera de color, " : " to a straight flush, ") + GapsText(c.count, c.windows, es));
      break;
    case ClassKind::FlushDraw:
      byHighs(n + (es ? " a color" : " to a flush"));
      break;
    case ClassKind::StraightDraw:
      if (c.count == 4) {
        // The hand 5 6 7 8 fits two straights and is outside; A 2 3 4 and 5 6 8 9 fit one each and
        // are both called inside.
        byHighs(c.windows >= 2 ? (es ? "4 a escalera abierta" : "4 to an outside straight")
                            : (es ? "4 a escalera interior" : "4 to an inside straight"));
      } else {
        byHighs(n + (es ? " a escalera, " : " to a straight, ") + GapsText(c.count, c.windows, es));
      }
      break;
    case ClassKind::UnsuitedHigh:
      set(es ? "Cartas altas de distinto palo" : "Unsuited high cards", es ? "Distinto palo: " : "Unsuited ", "");
      w.item = ClassWords::Item::Text;
      w.text = RanksDescending(c.ranks);
      break;
    case ClassKind::Single:
      set(es ? "Una carta sola" : "A single card", es ? "Sola: " : "A single ", "");
      w.item = ClassWords::Item::Rank;
      w.number = c.rank;
      break;
    case ClassKind::WildsAlone:
      set(t.joker ? (es ? "Solo el comodin" : "The joker alone")
                  : (es ? "Solo " + WildsText(c, t, es) : WildsText(c, t, es) + " alone"),
          "", "");
      break;
  }
  // The rank fields are 0 here, so no item may be shown. Without the new words, two and three
  // unsuited high cards would read alike, and a high single card like any other.
  if (c.open & kAnyRank) {
    if (c.kind == ClassKind::UnsuitedHigh) {
      w.whole = std::to_string(c.count) + (es ? " cartas altas de distinto palo" : " unsuited high cards");
    } else if (c.kind == ClassKind::Single) {
      w.whole = es ? "Una carta alta sola" : "A single high card";
    }
    w.item = ClassWords::Item::None;
  }
  if (w.item == ClassWords::Item::None) {
    // Otherwise open could end in a bracket with nothing to fill it, as in "4 to a flush (".
    w.open = w.whole;
    w.close.clear();
  }
  const bool wildGame = t.deucesWild || t.joker;
  // The wild cards are named only where the class fixes their number; WildsAlone has already said
  // it.
  if (wildGame && !(c.open & kAnyWilds) && c.kind != ClassKind::WildsAlone && c.kind != ClassKind::Nothing) {
    std::string prefix = c.wilds > 0 ? WildsText(c, t, es)
                                     : t.joker ? (es ? "sin comodin" : "no joker") : (es ? "sin comodin" : "no deuce");
    // Only a small letter is raised: "no deuce" becomes "No deuce", while "1 deuce" starts with a
    // digit and stays.
    prefix[0] = static_cast<char>(prefix[0] - (prefix[0] >= 'a' && prefix[0] <= 'z' ? 'a' - 'A' : 0));
    prefix += ": ";
    // An empty whole has to stay empty, since LineText would show a lone prefix as the words of
    // the group.
    if (!w.whole.empty()) w.whole = prefix + w.whole;
    w.open = prefix + w.open;
  }
  return w;
}

std::string JoinItems(const std::vector<ClassWords>& words, Language language) {
  if (words.empty()) return "";
  const bool es = language == kSpanish;
  // The first class decides for all, so the words must share one kind of item; Group ensures this
  // by making the item part of its key.
  switch (words.front().item) {
    case ClassWords::Item::None:
      return "";
    case ClassWords::Item::Rank: {
      std::vector<int> ranks;
      for (const ClassWords& w : words) ranks.push_back(w.number);
      return Ranges(ranks, RankText);
    }
    case ClassWords::Item::Highs: {
      std::vector<int> highs;
      for (const ClassWords& w : words) highs.push_back(w.number);
      std::sort(highs.begin(), highs.end());
      highs.erase(std::unique(highs.begin(), highs.end()), highs.end());
      // With repeats gone, two classes of 1 high card each still read as the singular; 0 and 1
      // together give "0, 1 high cards".
      if (highs == std::vector<int>{0}) return es ? "ninguna alta" : "no high card";
      const bool one = highs == std::vector<int>{1};
      return Ranges(highs, Number) + (es ? (one ? " alta" : " altas") : (one ? " high card" : " high cards"));
    }
    case ClassWords::Item::Text: {
      std::string text;
      // Unlike ranks and paying lines, sets of cards stay in the order they were passed in.
      for (const ClassWords& w : words) text += (text.empty() ? "" : ", ") + w.text;
      return text;
    }
    case ClassWords::Item::Line:
      return JoinLines(words, es);
  }
  return "";
}

}  // namespace zelvaro
