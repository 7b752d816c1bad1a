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
      {"mixed", "a\x1bOPb\x1b[3~", {Ch('a'), FunctionKey(1), Ch('b'), ExtendedKey(83)}},
      {"unfinished sequence at the end", "\x1b[", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeKeys(c.bytes), c.keys) << c.what;
}

// A key with Alt comes as ESC and the key in one read; the terminal's replies
// come unasked. Neither is a key the game takes, whatever its length, and
// nothing of it is taken as typed, whole or fed a byte at a time.
TEST(KeyDecoder, AltKeysAndTerminalRepliesGiveNoKey) {
  const std::string longCsi = "\x1b[" + std::string(200, '1') + ";2~";
  const Case cases[] = {
      {"Alt-5", "\x1b" "5", {}},
      {"Alt-x, Alt-Enter, Alt-Backspace", "\x1bx\x1b\r\x1b\x7f", {}},
      {"Alt with a UTF-8 character", "\x1b\xc3\xb1", {}},
      {"Alt-Esc, at the end", "\x1b\x1b", {}},
      {"Alt-Up, rxvt", "\x1b\x1b[A", {}},
      {"Alt-F1, SS3", "\x1b\x1bOP", {}},
      {"Alt-O, at the end", "\x1bO", {}},
      {"device attributes, 40 bytes", "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28;29;4c", {}},
      {"a control sequence of 205 bytes", longCsi, {}},
      {"cursor position report", "\x1b[25;80R", {}},
      {"OSC 11 colour reply, BEL", "\x1b]11;rgb:0000/0000/0000\a", {}},
      {"OSC 11 colour reply, ST", "\x1b]11;rgb:ffff/ffff/ffff\x1b\\", {}},
      {"DCS reply", "\x1bP1$r0;1m\x1b\\", {}},
      {"APC, PM, SOS", "\x1b_Gi=1;OK\x1b\\\x1b^note\a\x1bXx\x1b\\", {}},
      {"a string with keys in it", "\x1b]2;1\r*5\x7f\a", {}},
      {"unfinished control sequence", "\x1b[?1;2", {}},
      {"unfinished OSC", "\x1b]11;rgb:00", {}},
      {"unfinished ST", "\x1b]0;x\x1b", {}},
  };
  for (const Case& c : cases) {
    for (const std::string& after : {std::string(), std::string("5")}) {
      // What follows a finished one is a key again; the rest take it in.
      const bool unfinished =
          std::string_view(c.what).starts_with("unfinished") || std::string_view(c.what).ends_with("at the end");
      const std::vector<Key> want =
          after.empty() || unfinished ? std::vector<Key>{} : std::vector<Key>{Ch('5')};
      EXPECT_EQ(DecodeKeys(c.bytes + after), want) << c.what;
      // A byte at a time, but for each ESC and the byte after it.
      KeyDecoder d;
      std::vector<Key> keys;
      const std::string all = c.bytes + after;
      for (std::size_t i = 0; i < all.size(); ++i) {
        const std::size_t n = all[i] == '\x1b' && i + 1 < all.size() ? 2 : 1;
        d.Feed(std::string_view(all).substr(i, n), keys);
        i += n - 1;
      }
      d.Flush(keys);
      EXPECT_EQ(keys, want) << c.what << ", a byte at a time";
    }
  }
  // A sequence that breaks off at a byte that cannot be in it: that byte is
  // decoded afresh.
  EXPECT_EQ(DecodeKeys("\x1b[12\r"), std::vector<Key>{keys::Enter});
  EXPECT_EQ(DecodeKeys("\x1b]0;t\x1b[B"), std::vector<Key>{ExtendedKey(80)});
}

// An Esc alone in its read is the Esc key, whatever comes in the next read,
// unless that goes on with a sequence: a key split between reads.
TEST(KeyDecoder, AnEscAloneInItsReadIsEsc) {
  struct Split {
    const char* what;
    std::vector<std::string> reads;
    std::vector<Key> keys;
  };
  const Split splits[] = {
      {"Esc, then 5", {"\x1b", "5"}, {keys::Esc, Ch('5')}},
      {"Esc, then Esc", {"\x1b", "\x1b"}, {keys::Esc, keys::Esc}},
      {"Esc, then Enter", {"\x1b", "\r"}, {keys::Esc, keys::Enter}},
      {"Alt-5 in one read", {"\x1b" "5"}, {}},
      {"F1 split after ESC", {"\x1b", "OP"}, {FunctionKey(1)}},
      {"Up split after ESC", {"\x1b", "[A"}, {ExtendedKey(72)}},
      {"a reply split after ESC", {"\x1b", "[?1;2c5"}, {Ch('5')}},
  };
  for (const Split& split : splits) {
    KeyDecoder d;
    std::vector<Key> keys;
    for (const std::string& read : split.reads) d.Feed(read, keys);
    d.Flush(keys);
    EXPECT_EQ(keys, split.keys) << split.what;
  }
}

// An unfinished one is dropped at the pause, and what comes after the pause
// is keys again.
TEST(KeyDecoder, AnUnfinishedReplyIsDroppedAtTheFlush) {
  KeyDecoder d;
  std::vector<Key> keys;
  d.Feed("\x1b]11;rgb:", keys);
  d.Feed("0000/0000", keys);
  EXPECT_TRUE(d.Pending());
  d.Flush(keys);
  EXPECT_FALSE(d.Pending());
  d.Feed("5", keys);
  EXPECT_EQ(keys, std::vector<Key>{Ch('5')});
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
    // Split anywhere but right after an ESC, where a read's end tells Esc
    // and a key from a key with Alt.
    KeyDecoder d;
    std::vector<Key> chunked;
    for (std::size_t i = 0; i < bytes.size();) {
      std::size_t n = 1 + rng() % 3;
      while (i + n < bytes.size() && bytes[i + n - 1] == '\x1b') ++n;
      d.Feed(std::string_view(bytes).substr(i, n), chunked);
      i += n;
    }
    d.Flush(chunked);
    ASSERT_EQ(chunked, whole);
  }
}

}  // namespace
}  // namespace zelvaro
