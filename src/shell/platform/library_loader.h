#pragma once
// A shared library opened at run time and its entry points bound by name.
// The library is never closed: threads it started may outlive their use.
#include <dlfcn.h>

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

}  // namespace zelvaro
