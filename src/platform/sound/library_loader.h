#pragma once
// A shared library opened at run time and its entry points bound by name.
// The library is never closed: threads it started may outlive their use.
#include <dlfcn.h>

#include <mutex>

namespace zelvaro {

class LibraryLoader {
 public:
  explicit LibraryLoader(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

  template <typename F>
  bool Bind(const char* name, F& slot) {
    slot = handle_ == nullptr ? nullptr : reinterpret_cast<F>(dlsym(handle_, name));
    return slot != nullptr;
  }

 private:
  void* handle_;
};

// A library's table of entry points, made by `open` on the first call from
// any thread and kept for the process (null where the library is missing).
template <typename Library>
const Library* LoadOnce(const Library* (*open)()) {
  static std::once_flag once;
  static const Library* library = nullptr;
  std::call_once(once, [open] { library = open(); });
  return library;
}

}  // namespace zelvaro
