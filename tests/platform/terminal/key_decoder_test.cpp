#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/terminal/decode_keys.h"
#include "shell/console.h"

namespace zelvaro {
namespace {

Key Ch(char c) { return Key(c); }
Key Ch(unsigned char c) { return Key(static_cast<char>(c)); }

struct Case {
  const char* what;
  std::string bytes;
  std::vector<Key> keys;
};

TEST(KeyDecoder, SequencesOfTheCommonTerminals) {
  const Case cases[] = {
      {"F1 xterm", "\x1bOP", {FunctionKey(1)}},
      {"F1 vt220/rxvt", "\x1b[11~", {FunctionKey(1)}},
      {"F1 linux", "\x1b[[A", {FunctionKey(1)}},
      {"F4 xterm", "\x1bOS", {FunctionKey(4)}},
      {"F4 vt220", "\x1b[14~", {FunctionKey(4)}},
      {"F5 linux", "\x1b[[E", {FunctionKey(5)}},
      {"F5", "\x1b[15~", {FunctionKey(5)}},
      {"F8", "\x1b[19~", {FunctionKey(8)}},
      {"F9", "\x1b[20~", {FunctionKey(9)}},
      {"F10", "\x1b[21~", {FunctionKey(10)}},
      {"arrows normal", "\x1b[A\x1b[B\x1b[C\x1b[D",
       {ExtendedKey(72), ExtendedKey(80), ExtendedKey(77), ExtendedKey(75)}},
      {"arrows application", "\x1bOA\x1bOD", {ExtendedKey(72), ExtendedKey(75)}},
      {"Del", "\x1b[3~", {ExtendedKey(83)}},
      {"Enter", "\r", {keys::Enter}},
      {"LF as Enter", "\n", {keys::Enter}},
      {"lone Esc", "\x1b", {keys::Esc}},
      {"Backspace DEL and ^H", "\x7f\x08", {keys::Backspace, keys::Backspace}},
      {"Ctrl-C, Ctrl-X, Tab", "\x03\x18\t", {keys::CtrlC, keys::CtrlX, Ch('\t')}},
      {"stand-ins stay plain", ";<C", {Ch(';'), Ch('<'), Ch('C')}},
      {"keypad digits", "\x1bOp\x1bOq\x1bOy", {Ch('0'), Ch('1'), Ch('9')}},
      {"keypad * . Enter", "\x1bOj\x1bOn\x1bOM", {Ch('*'), Ch('.'), keys::Enter}},
      {"keypad 5, normal mode", "\x1b[G\x1b[E", {Ch('5'), Ch('5')}},
      {"UTF-8 inverted question mark", "\xc2\xbf", {Ch(static_cast<unsigned char>(0xA8))}},
      {"UTF-8 n with tilde", "\xc3\xb1", {Ch(static_cast<unsigned char>(0xA4))}},
      {"UTF-8 box corner", "\xe2\x95\x94", {Ch(static_cast<unsigned char>(0xC9))}},
      {"UTF-8 outside the code page", "\xe4\xb8\xad", {}},
      {"UTF-8 heart is not Ctrl-C", "\xe2\x99\xa5", {}},
      {"broken UTF-8", "\xc3x\xff", {Ch('x')}},
      {"unknown CSI", "\x1b[99~\x1b[1;5A\x1b[?1;2c", {}},
      {"unknown SS3", "\x1bOZ", {}},
      {"NUL dropped", std::string("\0a", 2), {Ch('a')}},
      {"Alt-x", "\x1bx", {keys::Esc, Ch('x')}},
      {"mixed", "a\x1bOPb\x1b[3~", {Ch('a'), FunctionKey(1), Ch('b'), ExtendedKey(83)}},
      {"unfinished sequence at the end", "\x1b[", {keys::Esc, Ch('[')}},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeKeys(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, KeypadWithNumLockOffGivesItsCursorKeys) {
  EXPECT_EQ(DecodeKeys("\x1bOx\x1bOr\x1bOn\x1bOu", false),
            (std::vector<Key>{ExtendedKey(72), ExtendedKey(80), ExtendedKey(83)}));
  EXPECT_EQ(DecodeKeys("\x1bOj", false), std::vector<Key>{Ch('*')});
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
  KeyDecoder d;
  std::vector<Key> keys;
  d.Feed("\x1b", keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(d.Pending());
  d.Feed("[1", keys);
  EXPECT_TRUE(d.Pending());
  d.Feed("5~x\xc3", keys);
  EXPECT_EQ(keys, (std::vector<Key>{FunctionKey(5), Ch('x')}));
  EXPECT_TRUE(d.Pending());
  d.Feed("\xb1", keys);
  EXPECT_FALSE(d.Pending());
  EXPECT_EQ(keys.back(), Ch(static_cast<unsigned char>(0xA4)));

  keys.clear();
  d.Feed("\x1b", keys);
  d.Flush(keys);  // nothing came in time: Esc itself
  EXPECT_EQ(keys, std::vector<Key>{keys::Esc});
  EXPECT_FALSE(d.Pending());
}

TEST(KeyDecoder, TerminfoSequencesAddButNeverReplace) {
  KeyDecoder d({{"\x1b[25~", FunctionKey(3)}, {"\x1bOP", FunctionKey(9)}, {"\x1b[1", FunctionKey(2)}});
  std::vector<Key> keys;
  d.Feed("\x1b[25~\x1bOP\x1b[1~", keys);
  EXPECT_EQ(keys, (std::vector<Key>{FunctionKey(3), FunctionKey(1), ExtendedKey(71)}));
}

TEST(KeyDecoder, AnyBytesGiveOnlyWellFormedKeysWhateverTheChunks) {
  std::mt19937 rng(7);
  const std::string alphabet = "\x1b[O~;0123456789ABCDPpqjnM\x7f\r\xc3\xb1\xe2\x95\x94\xff";
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    int length = static_cast<int>(rng() % 24);
    for (int i = 0; i < length; ++i) {
      bytes += (rng() % 4 == 0) ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    }
    std::vector<Key> whole = DecodeKeys(bytes);
    for (const Key& k : whole) {
      ASSERT_TRUE((k.IsPlain() && k.Char() != '\0') || k.IsExtended());
    }
    KeyDecoder d;
    std::vector<Key> chunked;
    for (std::size_t i = 0; i < bytes.size();) {
      std::size_t n = 1 + rng() % 3;
      d.Feed(std::string_view(bytes).substr(i, n), chunked);
      i += n;
    }
    d.Flush(chunked);
    ASSERT_EQ(chunked, whole);
  }
}

}  // namespace
}  // namespace zelvaro
