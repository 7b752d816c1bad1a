/*
 * Fills one process-wide table with the PulseAudio client's functions, looked up by name in the
 * shared library, and hands it out only if every lookup succeeded. Load runs Open through
 * LoadOnce, so threads share one attempt and its result.
 */
#include "platform/sound/pulse_library.h"

#include "platform/sound/library_loader.h"

namespace zelvaro::pulse {
namespace {

const Library* Open() {
  // The loader is a local, but its handle is not closed with it, so the bound pointers stay valid
  // after Open returns.
  LibraryLoader lib("libpulse.so.0");
  static Library l;
  // The first name not found ends the chain. Bind casts to the slot's declared type unchecked, so
  // that type must match the C function; a member added to Library needs a Bind here, or it stays
  // null though Load succeeds.
  bool ok = lib.Bind("pa_mainloop_new", l.mainloop_new) && lib.Bind("pa_mainloop_free", l.mainloop_free) &&
            lib.Bind("pa_mainloop_get_api", l.mainloop_get_api) &&
            lib.Bind("pa_mainloop_prepare", l.mainloop_prepare) && lib.Bind("pa_mainloop_poll", l.mainloop_poll) &&
            lib.Bind("pa_mainloop_dispatch", l.mainloop_dispatch) &&
            lib.Bind("pa_mainloop_set_poll_func", l.mainloop_set_poll_func) &&
            lib.Bind("pa_context_new", l.context_new) && lib.Bind("pa_context_connect", l.context_connect) &&
            lib.Bind("pa_context_disconnect", l.context_disconnect) &&
            lib.Bind("pa_context_unref", l.context_unref) &&
            lib.Bind("pa_context_get_state", l.context_get_state) &&
            lib.Bind("pa_context_get_sink_info_list", l.context_get_sink_info_list) &&
            lib.Bind("pa_stream_new", l.stream_new) &&
            lib.Bind("pa_stream_connect_playback", l.stream_connect_playback) &&
            lib.Bind("pa_stream_set_write_callback", l.stream_set_write_callback) &&
            lib.Bind("pa_stream_get_state", l.stream_get_state) && lib.Bind("pa_stream_write", l.stream_write) &&
            lib.Bind("pa_stream_get_latency", l.stream_get_latency) &&
            lib.Bind("pa_stream_get_timing_info", l.stream_get_timing_info) &&
            lib.Bind("pa_stream_update_timing_info", l.stream_update_timing_info) &&
            lib.Bind("pa_stream_writable_size", l.stream_writable_size) && lib.Bind("pa_stream_cork", l.stream_cork) &&
            lib.Bind("pa_stream_flush", l.stream_flush) && lib.Bind("pa_stream_disconnect", l.stream_disconnect) &&
            lib.Bind("pa_stream_unref", l.stream_unref) && lib.Bind("pa_operation_unref", l.operation_unref);
  return ok ? &l : nullptr;
}

}  // namespace

// A null result is kept too: a library installed while the game runs is not picked up until the
// next start.
const Library* Load() { return LoadOnce(&Open); }

}  // namespace zelvaro::pulse
