/*
 * Keeps a duplicate of descriptor 2 before /dev/null replaces it, for Restore to put back.
 */
#include "platform/terminal/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace zelvaro {

QuietStderr::QuietStderr() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    dup2(null, STDERR_FILENO);
    close(null);
  }
}

void QuietStderr::Restore() {
  // Makes a repeat call harmless, as when the destructor follows an explicit Restore.
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
}

}  // namespace zelvaro
