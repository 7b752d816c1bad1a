#pragma once
// Which of the devices a sound server or ALSA offers a name asked for means:
// the one of exactly that name, else the first that holds it as a whole
// word (or words), letter case aside; never one that merely contains the
// letters ("e" is not "pulse").
#include <optional>
#include <string>
#include <vector>

namespace zelvaro {

// Each device may go by several names (a short name and a description).
std::optional<std::size_t> MatchDeviceName(const std::string& wanted,
                                           const std::vector<std::vector<std::string>>& devices);

}  // namespace zelvaro
