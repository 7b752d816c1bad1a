#pragma once
// The vocabulary every part of the game shares: keys as the keyboard gives
// them, the colour attributes common to all screens, and cards. One small
// header, so that a reader meets each of these under one name everywhere.
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvaro {

// Keys ----------------------------------------------------------------------

// A key as the keyboard gives it: a plain character, or an extended
// (function or cursor) key with its scan code. A default key is no key at
// all: what ReadKey gives when none is waiting.
class Key {
 public:
  constexpr Key() = default;
  // Implicit, so that a plain key reads as its character: key == 'Y'.
  constexpr Key(char c) : kind_(Kind::Plain), code_(static_cast<std::uint8_t>(c)) {}
  Key(int) = delete;  // a number is neither a character nor a scan code by itself
  static constexpr Key Extended(int scanCode) { return Key(Kind::Extended, scanCode); }

  constexpr bool empty() const { return kind_ == Kind::None; }
  constexpr bool IsPlain() const { return kind_ == Kind::Plain; }
  constexpr bool IsExtended() const { return kind_ == Kind::Extended; }
  // The plain key's character; NUL for any other key.
  constexpr char Char() const { return IsPlain() ? static_cast<char>(code_) : '\0'; }
  // The extended key's scan code; 0 for any other key.
  constexpr int ScanCode() const { return IsExtended() ? code_ : 0; }
  // The last character of the key as text: the character of a plain key,
  // the scan code of an extended one.
  constexpr int LastCode() const { return code_; }
  // 0..9 for a plain digit, -1 for any other key.
  constexpr int Digit() const { return IsPlain() && code_ >= '0' && code_ <= '9' ? code_ - '0' : -1; }
  // The key as text: empty for no key, one character for a plain key, NUL
  // and the scan code for an extended one.
  std::string Text() const {
    if (IsExtended()) return std::string{'\0', static_cast<char>(code_)};
    return IsPlain() ? std::string(1, static_cast<char>(code_)) : std::string();
  }

  friend constexpr bool operator==(const Key&, const Key&) = default;

 private:
  enum class Kind : std::uint8_t { None, Plain, Extended };
  constexpr Key(Kind kind, int code) : kind_(kind), code_(static_cast<std::uint8_t>(code)) {}
  Kind kind_ = Kind::None;
  std::uint8_t code_ = 0;
};

// a-z to A-Z; every other key unchanged.
constexpr Key UpperCase(Key key) {
  const char c = key.Char();
  return c >= 'a' && c <= 'z' ? Key(static_cast<char>(c - 'a' + 'A')) : key;
}

inline constexpr int kScanUp = 72, kScanLeft = 75, kScanRight = 77, kScanDown = 80, kScanDel = 83;

constexpr Key ExtendedKey(int scanCode) { return Key::Extended(scanCode); }
constexpr Key FunctionKey(int n) { return Key::Extended(58 + n); }  // F1..F10 give 59..68

// The keys the game names.
namespace keys {
inline constexpr Key Enter{'\r'};
inline constexpr Key Esc{'\x1b'};
inline constexpr Key Backspace{'\b'};
inline constexpr Key CtrlC{'\x03'};
inline constexpr Key CtrlX{'\x18'};
inline constexpr Key Up = ExtendedKey(kScanUp);
inline constexpr Key Left = ExtendedKey(kScanLeft);
inline constexpr Key Right = ExtendedKey(kScanRight);
inline constexpr Key Down = ExtendedKey(kScanDown);
inline constexpr Key Del = ExtendedKey(kScanDel);
inline constexpr Key F1 = FunctionKey(1), F2 = FunctionKey(2), F3 = FunctionKey(3), F4 = FunctionKey(4),
                     F5 = FunctionKey(5), F6 = FunctionKey(6), F7 = FunctionKey(7), F8 = FunctionKey(8),
                     F9 = FunctionKey(9), F10 = FunctionKey(10);
}  // namespace keys

// Attributes ----------------------------------------------------------------

// One cell's colours: foreground in bits 0-3, background in bits 4-6,
// blinking in bit 7.
using TextAttribute = std::uint8_t;

// Every machine's screen is blue: its text is white on it, its blanked
// areas blue on blue, its title row light magenta.
inline constexpr TextAttribute kTextAttribute = 0x1f;
inline constexpr TextAttribute kBlankAttribute = 0x11;
inline constexpr TextAttribute kTitleAttribute = 0x1d;
// Light grey on black: the terminal as the program found it.
inline constexpr TextAttribute kPlainAttribute = 0x07;

// Cards ---------------------------------------------------------------------

// Suit codes, which are also the code-page-437 codes of the suit symbols.
inline constexpr int kHearts = 3, kDiamonds = 4, kClubs = 5, kSpades = 6;
inline constexpr int kAce = 1, kTen = 10, kJack = 11, kQueen = 12, kKing = 13;
inline constexpr int kDeckSize = 52;
// The joker of the 53-card deck: after the king, in no suit, numbered 53.
inline constexpr int kJokerRank = 14;

// A playing card. The deck numbers its cards 1..52: hearts, diamonds, clubs,
// spades in blocks of thirteen, ace low; FromNumber and Number convert.
struct Card {
  int rank = 0;  // 1 ace .. 13 king; 0 on a place no card was dealt to
  int suit = 0;  // kHearts .. kSpades

  static constexpr Card FromNumber(int n) {
    if (n == kDeckSize + 1) return Card{kJokerRank, 0};
    Card c;
    c.suit = n > 39 ? kSpades : n > 26 ? kClubs : n > 13 ? kDiamonds : kHearts;
    c.rank = n;
    while (c.rank > 13) c.rank -= 13;
    return c;
  }
  constexpr int Number() const { return rank == kJokerRank ? kDeckSize + 1 : 13 * (suit - kHearts) + rank; }
  constexpr bool IsJoker() const { return rank == kJokerRank; }

  // "A", "2".."10", "J", "Q", "K"; "JK" for the joker.
  constexpr std::string_view RankText() const {
    constexpr std::string_view kTexts[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "JK"};
    return rank >= 1 && rank <= kJokerRank ? kTexts[rank] : std::string_view();
  }
  // The one character of the suit's symbol.
  constexpr std::string_view SuitSymbol() const {
    constexpr std::string_view kSymbols("\3\4\5\6", 4);
    return suit >= kHearts && suit <= kSpades ? kSymbols.substr(suit - kHearts, 1) : std::string_view();
  }
  constexpr bool IsRed() const { return suit == kHearts || suit == kDiamonds; }

  friend constexpr bool operator==(const Card&, const Card&) = default;
};

}  // namespace zelvaro
