#pragma once
// What the shell shows of a machine beside its own screens: the machines
// register this, and the program hands the list to the shell, which knows
// no machine by name.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/main_menu.h"
#include "shell/session.h"

namespace zelvaro {

// What the session summary adds under the machine's line of rounds and
// coins (decisions judged, say); nothing when empty.
using SummaryLines = std::function<void(std::ostream&, const MachineTally&, Language)>;
// Writes the machine's section of the odds report and gives back what a
// player should take away from it, one sentence for the report's end;
// none when empty.
using OddsSection = std::function<std::string(std::ostream&)>;

struct Machine {
  std::string_view id;    // the key of its tally in the coach
  std::string_view name;  // as the summary and the odds report head it
  MenuEntry play;
  SummaryLines summary;
  OddsSection odds;
};

// In the order of the menu: the first behind F1 (and F5), and so on.
using Machines = std::vector<Machine>;

// The menu's entries: each machine's visit.
inline MenuEntries MenuOf(const Machines& machines) {
  MenuEntries entries;
  for (std::size_t i = 0; i < entries.size() && i < machines.size(); ++i) entries[i] = machines[i].play;
  return entries;
}

}  // namespace zelvaro
