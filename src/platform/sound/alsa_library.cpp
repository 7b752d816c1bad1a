/*
 * Fills one table of ALSA functions from the shared library at run time. Load passes Open to
 * LoadOnce, and Open yields the table only when every name was bound, otherwise null.
 */
#include "platform/sound/alsa_library.h"

#include "platform/sound/library_loader.h"

namespace zelvaro::alsa {
namespace {

void Silent(const char*, int, const char*, int, const char*, ...) {}

const Library* Open() {
  LibraryLoader lib("libasound.so.2");
  // Static because its address is returned and must outlive this call.
  static Library l;
  // The chain stops at the first name that fails, leaving later entries unbound, so a partial
  // table must not be handed out.
  bool ok = lib.Bind("snd_pcm_open", l.pcm_open) && lib.Bind("snd_pcm_close", l.pcm_close) &&
            lib.Bind("snd_pcm_set_params", l.pcm_set_params) && lib.Bind("snd_pcm_prepare", l.pcm_prepare) &&
            lib.Bind("snd_pcm_drop", l.pcm_drop) && lib.Bind("snd_pcm_delay", l.pcm_delay) &&
            lib.Bind("snd_pcm_writei", l.pcm_writei) && lib.Bind("snd_pcm_wait", l.pcm_wait) &&
            lib.Bind("snd_pcm_avail_update", l.pcm_avail_update) && lib.Bind("snd_pcm_recover", l.pcm_recover) &&
            lib.Bind("snd_device_name_hint", l.device_name_hint) &&
            lib.Bind("snd_device_name_get_hint", l.device_name_get_hint) &&
            lib.Bind("snd_device_name_free_hint", l.device_name_free_hint) &&
            lib.Bind("snd_lib_error_set_handler", l.lib_error_set_handler);
  if (!ok) return nullptr;
  l.lib_error_set_handler(&Silent);  // its messages would land on the game's screen
  return &l;
}

}  // namespace

const Library* Load() { return LoadOnce(&Open); }

}  // namespace zelvaro::alsa
