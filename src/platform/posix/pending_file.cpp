#include "platform/posix/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace zelvaro {
namespace {

char gName[256];
int gDirectoryFd = -1;
// Released after the name is whole and acquired by the handler before it
// reads it, so the name's stores cannot be moved past the flag's; a
// lock-free atomic is safe in a signal handler.
std::atomic<bool> gPending{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void NotePendingFile(int directoryFd, const char* name) {
  gPending.store(false, std::memory_order_relaxed);
  // Nor may the name's stores move before the flag is down.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::strncpy(gName, name, sizeof gName - 1);
  gName[sizeof gName - 1] = '\0';
  gDirectoryFd = directoryFd;
  gPending.store(true, std::memory_order_release);  // a handler sees a whole name or none
}

void ClearPendingFile() { gPending.store(false, std::memory_order_release); }

void RemovePendingFileFromHandler() {
  if (!gPending.exchange(false, std::memory_order_acquire)) return;
  ::unlinkat(gDirectoryFd, gName, 0);
}

}  // namespace zelvaro
