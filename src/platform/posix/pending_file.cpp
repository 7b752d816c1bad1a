#include "platform/posix/pending_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace zelvaro {
namespace {

char gName[256];
int gDirectoryFd = -1;
volatile sig_atomic_t gPending = 0;

}  // namespace

void NotePendingFile(int directoryFd, const char* name) {
  gPending = 0;
  std::strncpy(gName, name, sizeof gName - 1);
  gName[sizeof gName - 1] = '\0';
  gDirectoryFd = directoryFd;
  gPending = 1;  // set last: a handler sees a whole name or none
}

void ClearPendingFile() { gPending = 0; }

void RemovePendingFileFromHandler() {
  if (!gPending) return;
  gPending = 0;
  ::unlinkat(gDirectoryFd, gName, 0);
}

}  // namespace zelvaro
