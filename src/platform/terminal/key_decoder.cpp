#include "platform/terminal/key_decoder.h"

#include "shell/console.h"
#include "shell/cp437.h"

namespace zelvaro {
namespace {

constexpr char kEscByte = '\x1b';
constexpr std::size_t kLongestSequence = 32;

constexpr int kScanHome = 71, kScanPgUp = 73, kScanEnd = 79, kScanPgDn = 81, kScanIns = 82;

Key Plain(char c) { return Key(c); }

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
    if (bytes.size() < 2 || bytes[0] != kEscByte || bytes.size() > kLongestSequence) continue;
    bool clash = false;
    for (const Sequence& s : sequences_) {
      if (s.bytes.starts_with(bytes) || bytes.starts_with(s.bytes)) clash = true;
    }
    if (!clash) sequences_.push_back({bytes, key, {}, false});
  }
}

std::size_t KeyDecoder::DecodeEscape(std::string_view in, bool final,
                                     std::vector<Key>& out) const {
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

  if (in.size() >= 2 && in[1] == '[') {
    // An unknown control sequence: parameters and intermediates, then one
    // final byte. It is dropped whole.
    for (std::size_t i = 2; i < in.size() && i < kLongestSequence; ++i) {
      auto b = static_cast<unsigned char>(in[i]);
      if (b >= 0x40 && b <= 0x7E) return i + 1;
      if (b < 0x20 || b > 0x3F) break;  // not a sequence after all
    }
    if (!final && in.size() < kLongestSequence) {
      bool stillSequence = true;
      for (std::size_t i = 2; i < in.size(); ++i) {
        auto b = static_cast<unsigned char>(in[i]);
        if (b < 0x20 || b > 0x3F) stillSequence = false;
      }
      if (stillSequence) return 0;
    }
  } else if (in.size() >= 3 && in[1] == 'O') {
    return 3;  // an unknown SS3 key
  } else if (in.size() < 2 && !final) {
    return 0;
  }
  out.push_back(keys::Esc);
  return 1;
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

std::size_t KeyDecoder::DecodeOne(std::string_view in, bool final, std::vector<Key>& out) const {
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
    std::size_t used = DecodeOne(in, final, out);
    if (used == 0) break;
    in.remove_prefix(used);
  }
  held_ = std::string(in);
}

void KeyDecoder::Feed(std::string_view bytes, std::vector<Key>& out) {
  held_.append(bytes);
  Run(false, out);
}

void KeyDecoder::Flush(std::vector<Key>& out) { Run(true, out); }

}  // namespace zelvaro
