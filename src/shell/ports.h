#pragma once
// The platform seam. Game code never sees what stands behind these: the real
// terminal, sound and disk, or the scripted doubles of the tests.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/screen.h"
#include "shell/types.h"

namespace zelvaro {

class KeySource {
 public:
  virtual ~KeySource() = default;
  // True when a key has been typed and not yet taken.
  virtual bool KeyWaiting() = 0;
  // The waiting key, or no key; never blocks.
  virtual Key TakeKey() = 0;
  // Blocks until a key is typed and takes it.
  virtual Key WaitKey() = 0;
  virtual void SetNumLock(bool on) = 0;
};

class Display {
 public:
  virtual ~Display() = default;
  // Shows the screen; called before every wait, sends only what changed.
  virtual void Present(const Screen& screen, const ScreenState& state) = 0;
  virtual bool IsMonochrome() = 0;
  virtual void Bell() = 0;
};

struct TimeOfDay {
  int seconds = 0;     // since midnight
  int hundredths = 0;  // 0..99
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Sounds the frequency for the duration and returns when it ends; 20 Hz or
  // less is a silent pause.
  virtual void Tone(int hertz, int milliseconds) = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual TimeOfDay Now() = 0;
  // No tone comes until the player acts (the menu waits): the sound may
  // pause until the next tone.
  virtual void Rest() {}
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(std::uint32_t seed) = 0;
  // A uniformly distributed value 0..32767.
  virtual int Next15() = 0;
};

enum class FileError { None, EndOfFile, DiskFull, FileNotFound, FileNotOpen, BadFileName, Disk };

// Files in the current directory, under names already checked and put in
// capitals by the short-name rules.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The whole content of the file, found whatever the letter case of its name
  // on disk; nothing when it does not exist or cannot be read.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // Starts replacing a file: the new content goes to a temporary file of the
  // same directory. Disk when that cannot be created, BadFileName when the
  // name could reach outside the directory.
  virtual FileError BeginReplace(const std::string& name) = 0;
  // Writes, flushes and renames the temporary file over the old one, so the
  // old content is kept whole until the new one is. DiskFull on any failure.
  virtual FileError CommitReplace(std::string_view content) = 0;
  // Drops an unfinished replacement.
  virtual void AbortReplace() = 0;
  // Holds a lock for the file `name` until Unlock, waiting while another
  // program holds it, so that a read and the replacement made from it are
  // one step for the others. False when no lock can be had here.
  virtual bool Lock(const std::string& /*name*/) { return true; }
  virtual void Unlock() {}
};

}  // namespace zelvaro
