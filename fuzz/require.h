#pragma once
// A broken invariant must look like a crash to the fuzzer, so that it keeps
// the input and the run fails.
#include <cstdio>
#include <cstdlib>

namespace zelvaro::fuzz {

inline void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace zelvaro::fuzz
