// Preloaded into the game by a test: leaves a file in the working directory
// when the process ends through exit(), which runs the libraries'
// destructors, and none when it ends with _exit().
#include <fcntl.h>
#include <unistd.h>

__attribute__((destructor)) static void MarkExit() {
  const int fd = open("exit-handlers-ran", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
}
