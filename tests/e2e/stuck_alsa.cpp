// Stands in for the ALSA library in a test: opening a device never returns,
// as a driver or plugin that hangs does. It leaves a file in the working
// directory once the open is under way.
#include <fcntl.h>
#include <unistd.h>

extern "C" {

int snd_pcm_open(void**, const char*, int, int) {
  const int fd = open("alsa-open-stuck", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
  for (;;) pause();
}

// The rest is never reached; each only has to be there to be bound.
int snd_pcm_close(void*) { return 0; }
int snd_pcm_set_params(void*, int, int, unsigned, unsigned, int, unsigned) { return 0; }
int snd_pcm_prepare(void*) { return 0; }
int snd_pcm_drop(void*) { return 0; }
int snd_pcm_delay(void*, long*) { return 0; }
long snd_pcm_writei(void*, const void*, unsigned long) { return 0; }
int snd_pcm_wait(void*, int) { return 0; }
long snd_pcm_avail_update(void*) { return 0; }
int snd_pcm_recover(void*, int, int) { return 0; }
int snd_device_name_hint(int, const char*, void***) { return -1; }
char* snd_device_name_get_hint(const void*, const char*) { return nullptr; }
int snd_device_name_free_hint(void**) { return 0; }
int snd_lib_error_set_handler(void*) { return 0; }
}
