#pragma once
// The temporary file of a store in progress, so that a signal ending the
// program can remove it instead of leaving it behind.
namespace zelvaro {

void NotePendingFile(int directoryFd, const char* name);
void ClearPendingFile();
// Async-signal-safe.
void RemovePendingFileFromHandler();

}  // namespace zelvaro
