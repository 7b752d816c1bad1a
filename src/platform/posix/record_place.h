#pragma once
// Where the record lives: $XDG_DATA_HOME/zelvaro, or ~/.local/share/zelvaro
// when that is unset, empty or relative (relative paths there are to be
// ignored). The directories are made private to the user (0700).
#include <optional>
#include <string>

namespace zelvaro {

// The directory for the given values of XDG_DATA_HOME and HOME (either may
// be null); nothing when neither gives an absolute path.
std::optional<std::string> RecordDirectory(const char* xdgDataHome, const char* home);

// Makes the directory and any missing parents, each new one 0700. True when
// it then stands as a real directory (not a link to one); else `why`, when
// given, says what stands in the way ("/x/zelvaro is a symbolic link").
bool MakeRecordDirectory(const std::string& directory, std::string* why = nullptr);

// What keeps the record of `directory` from being read ("... is a symbolic
// link", "... cannot be read: Permission denied"); empty when it can be,
// or when there is none yet.
std::string RecordUnreadable(const std::string& directory);

// Today in local time, "2026-12-25", and a stamp of now, "20261225-041230".
std::string TodayText();
std::string NowStamp();

}  // namespace zelvaro
