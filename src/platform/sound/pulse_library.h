#pragma once
// The PulseAudio client library, loaded at run time: a machine without it
// still runs the game (silent, or through ALSA), and the game's start pays
// nothing for it. The few types and functions used are declared here after
// the library's stable C interface, so no development package is needed to
// build.
#include <cstddef>
#include <cstdint>

struct pollfd;

namespace zelvaro::pulse {

struct pa_mainloop;
struct pa_mainloop_api;
struct pa_context;
struct pa_stream;
struct pa_operation;
struct pa_channel_map;
struct pa_cvolume;
struct pa_spawn_api;

using pa_usec_t = std::uint64_t;

enum pa_context_state_t : int { PA_CONTEXT_READY = 4, PA_CONTEXT_FAILED = 5, PA_CONTEXT_TERMINATED = 6 };
enum pa_stream_state_t : int { PA_STREAM_READY = 2, PA_STREAM_FAILED = 3, PA_STREAM_TERMINATED = 4 };
inline constexpr unsigned PA_CONTEXT_NOAUTOSPAWN = 0x0001U;
inline constexpr unsigned PA_STREAM_START_CORKED = 0x0001U;
inline constexpr unsigned PA_STREAM_INTERPOLATE_TIMING = 0x0002U;
inline constexpr unsigned PA_STREAM_AUTO_TIMING_UPDATE = 0x0008U;
inline constexpr unsigned PA_STREAM_ADJUST_LATENCY = 0x2000U;
inline constexpr unsigned PA_STREAM_EARLY_REQUESTS = 0x4000U;
inline constexpr int PA_SAMPLE_FLOAT32LE = 5;
inline constexpr int PA_SEEK_RELATIVE = 0;
inline constexpr int PA_SEEK_ABSOLUTE = 1;

struct pa_sample_spec {
  int format;
  std::uint32_t rate;
  std::uint8_t channels;
};

struct pa_buffer_attr {
  std::uint32_t maxlength, tlength, prebuf, minreq, fragsize;
};

struct pa_timeval {
  long tv_sec, tv_usec;
};

struct pa_timing_info {
  pa_timeval timestamp;
  int synchronized_clocks;
  pa_usec_t sink_usec;
  pa_usec_t source_usec;
  pa_usec_t transport_usec;
  int playing;
  int write_index_corrupt;
  std::int64_t write_index;
  int read_index_corrupt;
  std::int64_t read_index;
  pa_usec_t configured_sink_usec;
  pa_usec_t configured_source_usec;
  std::int64_t since_underrun;
};

// Only the leading members, which are all the game reads.
struct pa_sink_info {
  const char* name;
  std::uint32_t index;
  const char* description;
};

using pa_poll_func = int (*)(pollfd* ufds, unsigned long nfds, int timeout, void* userdata);
using pa_context_notify_cb_t = void (*)(pa_context* c, void* userdata);
using pa_stream_request_cb_t = void (*)(pa_stream* s, std::size_t nbytes, void* userdata);
using pa_sink_info_cb_t = void (*)(pa_context* c, const pa_sink_info* i, int eol, void* userdata);
using pa_stream_success_cb_t = void (*)(pa_stream* s, int success, void* userdata);
using pa_free_cb_t = void (*)(void* p);

// The library's entry points; Load gives them all or nothing.
struct Library {
  pa_mainloop* (*mainloop_new)();
  void (*mainloop_free)(pa_mainloop* m);
  pa_mainloop_api* (*mainloop_get_api)(pa_mainloop* m);
  int (*mainloop_prepare)(pa_mainloop* m, int timeout);
  int (*mainloop_poll)(pa_mainloop* m);
  int (*mainloop_dispatch)(pa_mainloop* m);
  void (*mainloop_set_poll_func)(pa_mainloop* m, pa_poll_func func, void* userdata);
  pa_context* (*context_new)(pa_mainloop_api* api, const char* name);
  int (*context_connect)(pa_context* c, const char* server, unsigned flags, const pa_spawn_api* api);
  void (*context_disconnect)(pa_context* c);
  void (*context_unref)(pa_context* c);
  pa_context_state_t (*context_get_state)(const pa_context* c);
  pa_operation* (*context_get_sink_info_list)(pa_context* c, pa_sink_info_cb_t cb, void* userdata);
  pa_stream* (*stream_new)(pa_context* c, const char* name, const pa_sample_spec* ss, const pa_channel_map* map);
  int (*stream_connect_playback)(pa_stream* s, const char* dev, const pa_buffer_attr* attr, unsigned flags,
                                 const pa_cvolume* volume, pa_stream* sync);
  void (*stream_set_write_callback)(pa_stream* s, pa_stream_request_cb_t cb, void* userdata);
  pa_stream_state_t (*stream_get_state)(const pa_stream* s);
  int (*stream_write)(pa_stream* s, const void* data, std::size_t nbytes, pa_free_cb_t free_cb, std::int64_t offset,
                      int seek);
  int (*stream_get_latency)(pa_stream* s, pa_usec_t* usec, int* negative);
  const pa_timing_info* (*stream_get_timing_info)(pa_stream* s);
  pa_operation* (*stream_update_timing_info)(pa_stream* s, pa_stream_success_cb_t cb, void* userdata);
  std::size_t (*stream_writable_size)(const pa_stream* s);
  pa_operation* (*stream_cork)(pa_stream* s, int b, pa_stream_success_cb_t cb, void* userdata);
  pa_operation* (*stream_flush)(pa_stream* s, pa_stream_success_cb_t cb, void* userdata);
  int (*stream_disconnect)(pa_stream* s);
  void (*stream_unref)(pa_stream* s);
  void (*operation_unref)(pa_operation* o);
};

// Loads the library once (never unloaded); nullptr when it is not installed
// or lacks an entry point.
const Library* Load();

}  // namespace zelvaro::pulse
