#pragma once
// File names follow the short-name rules: a name of at most 8 characters, an
// optional extension of at most 3, letters not case-sensitive. Only plain
// names in the current directory are ever opened.
#include <optional>
#include <string>
#include <string_view>

namespace zelvaro {

// The name in capitals ("BOB.PKR"), longer parts cut to 8 and 3 characters;
// nothing when the name cannot be a short name: empty, a drive or a path,
// more than one dot, blanks, wildcards, control codes or other characters a
// short name cannot hold.
std::optional<std::string> ShortFileName(std::string_view name);

}  // namespace zelvaro
