/*
 * Opens the sound library at run time and fills one table of function pointers from it, all or
 * nothing. Load runs Open once and gives every caller that same result, so a null is kept too and
 * a failed load is not retried.
 */
#include "shell/platform/portaudio_library.h"

#include <dlfcn.h>

#include <mutex>

namespace zelvaro::portaudio {
namespace {

template <typename F>
bool Bind(void* handle, const char* name, F& slot) {
  // F comes from the slot, so the signatures declared in Library must match the real ones; dlsym
  // knows only names.
  slot = reinterpret_cast<F>(dlsym(handle, name));
  return slot != nullptr;
}

const Library* Open() {
  void* handle = dlopen("libportaudio.so.2", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  static Library library;
  // Stops at the first missing name, and the partly filled table is then withheld.
  bool ok = Bind(handle, "Pa_Initialize", library.Initialize) &&
            Bind(handle, "Pa_Terminate", library.Terminate) &&
            Bind(handle, "Pa_GetDeviceCount", library.GetDeviceCount) &&
            Bind(handle, "Pa_GetDefaultOutputDevice", library.GetDefaultOutputDevice) &&
            Bind(handle, "Pa_GetDeviceInfo", library.GetDeviceInfo) &&
            Bind(handle, "Pa_OpenStream", library.OpenStream) &&
            Bind(handle, "Pa_StartStream", library.StartStream) &&
            Bind(handle, "Pa_AbortStream", library.AbortStream) &&
            Bind(handle, "Pa_CloseStream", library.CloseStream) &&
            Bind(handle, "Pa_IsStreamActive", library.IsStreamActive);
  return ok ? &library : nullptr;
}

}  // namespace

const Library* Load() {
  static std::once_flag once;
  static const Library* library = nullptr;
  std::call_once(once, [] { library = Open(); });
  return library;
}

}  // namespace zelvaro::portaudio
