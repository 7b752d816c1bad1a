#pragma once
// A whole buffer through the key decoder, as if nothing more were to come.
#include <string_view>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace zelvaro {

inline std::vector<Key> DecodeKeys(std::string_view bytes, bool numLock = true) {
  KeyDecoder decoder;
  decoder.SetNumLock(numLock);
  std::vector<Key> keys;
  decoder.Feed(bytes, keys);
  decoder.Flush(keys);
  return keys;
}

}  // namespace zelvaro
