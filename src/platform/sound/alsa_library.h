#pragma once
// ALSA's own library, loaded at run time for machines without a sound
// server; declared here after its stable C interface, so no development
// package is needed to build.
namespace zelvaro::alsa {

struct snd_pcm_t;
using snd_pcm_sframes_t = long;
using snd_pcm_uframes_t = unsigned long;

inline constexpr int SND_PCM_STREAM_PLAYBACK = 0;
inline constexpr int SND_PCM_ACCESS_RW_INTERLEAVED = 3;
inline constexpr int SND_PCM_FORMAT_FLOAT_LE = 14;

using snd_lib_error_handler_t = void (*)(const char* file, int line, const char* function, int err,
                                         const char* fmt, ...);

struct Library {
  int (*pcm_open)(snd_pcm_t** pcm, const char* name, int stream, int mode);
  int (*pcm_close)(snd_pcm_t* pcm);
  int (*pcm_set_params)(snd_pcm_t* pcm, int format, int access, unsigned channels, unsigned rate, int soft_resample,
                        unsigned latency);
  int (*pcm_prepare)(snd_pcm_t* pcm);
  int (*pcm_drop)(snd_pcm_t* pcm);
  int (*pcm_delay)(snd_pcm_t* pcm, snd_pcm_sframes_t* delay);
  snd_pcm_sframes_t (*pcm_writei)(snd_pcm_t* pcm, const void* buffer, snd_pcm_uframes_t size);
  int (*pcm_wait)(snd_pcm_t* pcm, int timeout);
  snd_pcm_sframes_t (*pcm_avail_update)(snd_pcm_t* pcm);
  int (*pcm_recover)(snd_pcm_t* pcm, int err, int silent);
  int (*device_name_hint)(int card, const char* iface, void*** hints);
  char* (*device_name_get_hint)(const void* hint, const char* id);
  int (*device_name_free_hint)(void** hints);
  int (*lib_error_set_handler)(snd_lib_error_handler_t handler);
};

// Loads the library once (never unloaded); nullptr when it is missing.
const Library* Load();

}  // namespace zelvaro::alsa
