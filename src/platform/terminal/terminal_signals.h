#pragma once
// Signals while the game owns the terminal. Resizes, suspends and continues
// arrive as one byte each on a self-pipe, so the wait loop handles them
// whatever it waits for. Ending and crash signals restore the terminal from
// the handler itself (write and tcsetattr only) and then take their default
// action, so the shell gets its terminal back however the process ends; a
// crash goes on to the handler that was there before ours, if any (a
// sanitizer's, which reports it).
#include <termios.h>

#include <string>

namespace zelvaro {

enum class SignalEvent : char { Resize = 'W', Suspend = 'Z', Continue = 'C' };

// Installs the handlers. `restore` is what puts the terminal back (leave the
// alternate screen, normal attributes, cursor shown), `modes` the terminal
// modes from before the game; `stderrFd` is the real stderr if the program
// has sent its own elsewhere (-1 if not). Returns the read end of the pipe,
// or -1 when no pipe could be made (and then installs nothing).
int InstallSignalHandlers(int ttyFd, std::string restore, const termios& modes, int stderrFd);
// What the installed handlers write to put the terminal back, replaced.
void SetRestoreBytes(const std::string& restore);
void RemoveSignalHandlers();

// Lets a suspend signal take its default action (stop) once; the handler is
// back when the process continues.
void StopForSuspend();

// Blocks the ending signals while a screen update is written, so the restore
// bytes never land inside an unfinished escape sequence.
class EndingSignalsBlocked {
 public:
  EndingSignalsBlocked();
  ~EndingSignalsBlocked();
  EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
  EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

 private:
  sigset_t old_;
};

}  // namespace zelvaro
