#include "platform/terminal/key_decoder.h"

#include <algorithm>

#include "shell/console.h"
#include "shell/cp437.h"

namespace zelvaro {
namespace {

constexpr char kEscByte = '\x1b';
// Longer key sequences from a terminfo entry are taken for mistakes.
constexpr std::size_t kLongestKey = 16;

constexpr int kScanHome = 71, kScanPgUp = 73, kScanEnd = 79, kScanPgDn = 81, kScanIns = 82;

Key Plain(char c) { return Key(c); }

// What follows ESC when the terminal sends a string rather than a key:
// OSC, DCS, SOS, PM and APC, each up to its terminator.
bool StartsControlString(char c) { return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_'; }

}  // namespace

KeyDecoder::KeyDecoder(std::vector<std::pair<std::string, Key>> extra) {
  auto add = [this](std::string bytes, Key key) {
    sequences_.push_back({"\x1b" + std::move(bytes), std::move(key), {}, false});
  };
  // Function keys: xterm (SS3 P..S), vt220 and rxvt (CSI 11~..14~), Linux
  // console (CSI [A..[E); F5 up are the same everywhere.
  const char* const f1to4Ss3[] = {"OP", "OQ", "OR", "OS"};
  const char* const f1to4Csi[] = {"[11~", "[12~", "[13~", "[14~"};
  const char* const f1to5Linux[] = {"[[A", "[[B", "[[C", "[[D", "[[E"};
  const char* const f5up[] = {"[15~", "[17~", "[18~", "[19~", "[20~", "[21~"};
  for (int i = 0; i < 4; ++i) {
    add(f1to4Ss3[i], FunctionKey(i + 1));
    add(f1to4Csi[i], FunctionKey(i + 1));
  }
  for (int i = 0; i < 5; ++i) add(f1to5Linux[i], FunctionKey(i + 1));
  for (int i = 0; i < 6; ++i) add(f5up[i], FunctionKey(i + 5));

  // Cursor keys in normal and application mode, and the editing keys.
  const std::pair<char, int> arrows[] = {{'A', kScanUp}, {'B', kScanDown}, {'C', kScanRight},
                                         {'D', kScanLeft}, {'H', kScanHome}, {'F', kScanEnd}};
  for (auto [final, scan] : arrows) {
    add(std::string("[") + final, ExtendedKey(scan));
    add(std::string("O") + final, ExtendedKey(scan));
  }
  const std::pair<const char*, int> editing[] = {
      {"[1~", kScanHome}, {"[7~", kScanHome}, {"[2~", kScanIns}, {"[3~", kScanDel},
      {"[4~", kScanEnd},  {"[8~", kScanEnd},  {"[5~", kScanPgUp}, {"[6~", kScanPgDn}};
  for (auto [bytes, scan] : editing) add(bytes, ExtendedKey(scan));

  // The keypad in application mode (SS3 p..y and the operators), and its
  // middle key in normal mode (CSI G on the Linux console, CSI E on xterm).
  // With NumLock off the digits are the keypad's cursor keys, as on a PC.
  const int numOffScan[10] = {kScanIns, kScanEnd, kScanDown, kScanPgDn, kScanLeft,
                              0,        kScanRight, kScanHome, kScanUp, kScanPgUp};
  for (int d = 0; d < 10; ++d) {
    Key off = numOffScan[d] ? ExtendedKey(numOffScan[d]) : Key();
    sequences_.push_back({std::string("\x1bO") + static_cast<char>('p' + d),
                          Plain(static_cast<char>('0' + d)), off, true});
  }
  sequences_.push_back({"\x1bOn", Plain('.'), ExtendedKey(kScanDel), true});
  sequences_.push_back({"\x1b[G", Plain('5'), Key(), true});
  sequences_.push_back({"\x1b[E", Plain('5'), Key(), true});
  const std::pair<char, Key> operators[] = {{'j', '*'}, {'k', '+'}, {'m', '-'}, {'o', '/'},
                                            {'l', ','}, {'X', '='}, {'M', keys::Enter}};
  for (auto [final, key] : operators) add(std::string("O") + final, key);

  for (auto& [bytes, key] : extra) {
    if (bytes.size() < 2 || bytes[0] != kEscByte || bytes.size() > kLongestKey) continue;
    bool clash = false;
    for (const Sequence& s : sequences_) {
      if (s.bytes.starts_with(bytes) || bytes.starts_with(s.bytes)) clash = true;
    }
    if (!clash) sequences_.push_back({bytes, key, {}, false});
  }
}

std::size_t KeyDecoder::DecodeEscape(std::string_view in, bool final, std::vector<Key>& out) {
  bool partial = false;
  for (const Sequence& s : sequences_) {
    if (in.starts_with(s.bytes)) {
      const Key& key = (s.keypad && !numLock_) ? s.keyNumOff : s.key;
      if (!key.empty()) out.push_back(key);
      return s.bytes.size();
    }
    if (s.bytes.size() > in.size() && std::string_view(s.bytes).starts_with(in)) partial = true;
  }
  if (partial && !final) return 0;
  if (in.size() < 2) {
    if (!final) return 0;
    out.push_back(keys::Esc);
    return 1;
  }
  const char second = in[1];
  if (second == '[') {
    // The Linux console's function keys: one byte after ESC [ [.
    if (in.size() >= 3 && in[2] == '[') return std::min<std::size_t>(in.size(), 4);
    inside_ = Inside::ControlSequence;
    return 2;
  }
  if (StartsControlString(second)) {
    inside_ = Inside::ControlString;
    return 2;
  }
  if (second == 'O') return std::min<std::size_t>(in.size(), 3);  // an unknown SS3 key
  // ESC and then a character in the same read: a key with Alt (or Meta),
  // which the game has no use for. The character goes with it, whole.
  std::vector<Key> alt;
  const std::size_t used = DecodeOne(in.substr(1), final, alt);
  return used == 0 ? 0 : 1 + used;
}

std::size_t KeyDecoder::SkipControl(std::string_view in, bool final) {
  std::size_t i = 0;
  if (inside_ == Inside::ControlSequence) {
    // Parameters and intermediates, then one final byte. A byte that cannot
    // be part of it ends it, and is decoded afresh.
    for (; i < in.size(); ++i) {
      const auto b = static_cast<unsigned char>(in[i]);
      if (b >= 0x20 && b <= 0x3F) continue;
      inside_ = Inside::Nothing;
      return b >= 0x40 && b <= 0x7E ? i + 1 : i;
    }
  } else {
    // Anything up to BEL or ST (ESC \); an ESC before anything else ends the
    // string and starts a sequence of its own.
    for (; i < in.size(); ++i) {
      if (in[i] == '\a') {
        inside_ = Inside::Nothing;
        return i + 1;
      }
      if (in[i] != kEscByte) continue;
      if (i + 1 == in.size()) break;
      inside_ = Inside::Nothing;
      return in[i + 1] == '\\' ? i + 2 : i;
    }
  }
  // Still inside at the end of what came: dropped, never taken as typed.
  if (final) {
    inside_ = Inside::Nothing;
    return in.size();
  }
  return i;
}

std::size_t KeyDecoder::DecodeUtf8(std::string_view in, bool final, std::vector<Key>& out) const {
  auto lead = static_cast<unsigned char>(in[0]);
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4) return 1;  // not a lead byte: dropped
  char32_t u = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= in.size()) return final ? in.size() : 0;
    auto b = static_cast<unsigned char>(in[i]);
    if ((b & 0xC0) != 0x80) return i;  // broken: drop what came so far
    u = (u << 6) | (b & 0x3F);
  }
  // Only characters of the upper half: a typed symbol must never arrive as
  // one of the control codes the game acts on (the heart is Ctrl-C's code).
  auto ch = Cp437FromUnicode(u);
  if (ch && *ch >= 0x80) out.push_back(Plain(static_cast<char>(*ch)));
  return length;
}

std::size_t KeyDecoder::DecodeOne(std::string_view in, bool final, std::vector<Key>& out) {
  auto b = static_cast<unsigned char>(in[0]);
  if (b == 0x1b) return DecodeEscape(in, final, out);
  if (b >= 0x80) return DecodeUtf8(in, final, out);
  if (b == 0x7F || b == 0x08) out.push_back(keys::Backspace);
  else if (b == '\n' || b == '\r') out.push_back(keys::Enter);
  else if (b != 0) out.push_back(Plain(static_cast<char>(b)));
  return 1;
}

void KeyDecoder::Run(bool final, std::vector<Key>& out) {
  std::string_view in = held_;
  while (!in.empty()) {
    const bool skipping = inside_ != Inside::Nothing;
    const std::size_t used = skipping ? SkipControl(in, final) : DecodeOne(in, final, out);
    // Nothing used: more bytes are needed, unless a control sequence just
    // ended at a byte that is decoded afresh.
    if (used == 0 && (!skipping || inside_ != Inside::Nothing)) break;
    in.remove_prefix(used);
  }
  held_ = std::string(in);
  if (final) inside_ = Inside::Nothing;
}

bool KeyDecoder::ContinuesEscape(char c) const {
  if (c == '[' || c == 'O' || StartsControlString(c)) return true;
  return std::any_of(sequences_.begin(), sequences_.end(), [c](const Sequence& s) { return s.bytes[1] == c; });
}

void KeyDecoder::Feed(std::string_view bytes, std::vector<Key>& out) {
  // An Esc that came alone in its read, and then a key that no sequence goes
  // on with: two keys pressed, not one with Alt.
  if (held_ == "\x1b" && inside_ == Inside::Nothing && !bytes.empty() && !ContinuesEscape(bytes[0])) {
    out.push_back(keys::Esc);
    held_.clear();
  }
  held_.append(bytes);
  Run(false, out);
}

void KeyDecoder::Flush(std::vector<Key>& out) { Run(true, out); }

}  // namespace zelvaro
