/*
 * Reads the page's option words into a command line and copies its trainer settings into the
 * running session's coach.
 */
#include "platform/web/page_options.h"

#include <string_view>

namespace zelvaro {

CommandLine PageCommandLine(const std::string& words) {
  std::vector<std::string_view> arguments;
  std::string_view rest = words;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view word = rest.substr(0, end);
    if (!word.empty()) arguments.push_back(word);
    // The last line may lack a newline; npos + 1 would wrap to 0 and read the same word for ever.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  CommandLine command = ParseCommandLine(arguments);
  return command.action == CommandAction::Play ? command : CommandLine{};
}

void TakeUpOptions(const CommandLine& command, Session& session, RecordKeeper* record, bool atMenu) {
  Coach& coach = session.coach;
  // A drill of either kind changes what a visit is: taken up at the menu only.
  if (atMenu) {
    coach.drill = command.drill;
    coach.countDrill = command.countDrill;
  }
  // Reads the coach's own drill flags, not the command's: a drill kept through a visit holds the
  // coach on even if the new settings drop it.
  coach.on = command.coach || coach.drill || coach.countDrill;
  coach.warn = command.warn || coach.drill;
  coach.warnAbove = command.warnAbove;
  coach.lesson = command.lesson;
  coach.count = command.count;
  coach.record = coach.on ? record : nullptr;
  if (record != nullptr) record->SetDrill(coach.drill);
}

}  // namespace zelvaro
