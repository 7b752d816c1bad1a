// The game on the real terminal, sound device and disk.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "record/record_format.h"
#include "record/record_keeper.h"
#include "record/record_report.h"
#include "shell/command_line.h"
#include "platform/posix/posix_files.h"
#include "platform/terminal/quiet_stderr.h"
#include "platform/terminal/stdio_stream.h"
#include "platform/posix/record_place.h"
#include "platform/terminal/terminal.h"
#include "platform/sound/tone_clock.h"
#include "shell/random15.h"
#include "zelvaro.h"

namespace {

std::optional<std::string> RecordHome() {
  return zelvaro::RecordDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// zelvaro --record: read only; a damaged file is told of and left alone.
int PrintRecord() {
  zelvaro::Record record;
  if (auto directory = RecordHome()) {
    if (const std::string why = zelvaro::RecordUnreadable(*directory); !why.empty()) {
      std::fprintf(stderr, "zelvaro: the record cannot be read: %s\n", why.c_str());
      return 1;
    }
    zelvaro::PosixFiles files(*directory);
    if (auto text = files.Read(std::string(zelvaro::kRecordName))) {
      auto parsed = zelvaro::ParseRecord(*text);
      if (!parsed) {
        std::fprintf(stderr, "zelvaro: %s/record is damaged or not a record\n", directory->c_str());
        return 1;
      }
      record = std::move(*parsed);
    }
  }
  zelvaro::StdioStream out(stdout);
  zelvaro::WriteRecordReport(out, record);
  out.flush();
  return out ? 0 : 1;
}

// The record a coached session keeps, where there is a place for it.
struct KeptRecord {
  std::optional<zelvaro::PosixFiles> files;
  std::optional<zelvaro::RecordKeeper> keeper;
  std::vector<std::string> messages;

  zelvaro::RecordKeeper* Open() {
    auto directory = RecordHome();
    if (!directory) {
      messages.push_back("zelvaro: no record kept: XDG_DATA_HOME or HOME must name a directory that can be made");
      return nullptr;
    }
    if (std::string why; !zelvaro::MakeRecordDirectory(*directory, &why)) {
      messages.push_back("zelvaro: no record kept: " + why);
      return nullptr;
    }
    // Taken for none, it would be written over.
    if (const std::string why = zelvaro::RecordUnreadable(*directory); !why.empty()) {
      messages.push_back("zelvaro: no record kept: the record cannot be read: " + why);
      return nullptr;
    }
    files.emplace(*directory);
    keeper.emplace(*files, zelvaro::TodayText(), zelvaro::NowStamp(), *directory + "/record");
    return &*keeper;
  }
  // Once the terminal is given back: one line each.
  void WriteMessages() {
    if (keeper) {
      for (const std::string& line : keeper->Messages()) messages.push_back(line);
    }
    for (const std::string& line : messages) std::fprintf(stderr, "%s\n", line.c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Options that need no terminal are answered before it is touched.
  const zelvaro::CommandLine command = zelvaro::ParseCommandLine(argc, argv);
  if (command.action == zelvaro::CommandAction::Record) return PrintRecord();
  {
    // Play too: a game that cannot be read is refused here.
    zelvaro::StdioStream out(stdout), err(stderr);
    if (const auto status = zelvaro::AnswerCommandLine(command, out, err)) return *status;
  }
  std::setlocale(LC_ALL, "");
  KeptRecord kept;
  zelvaro::RecordKeeper* record = command.coach ? kept.Open() : nullptr;
  zelvaro::QuietStderr quiet;
  try {
    zelvaro::Terminal terminal(quiet.saved());
    zelvaro::ToneClock clock(terminal, zelvaro::SoundSetting::FromEnvironment());
    zelvaro::Random15 random(static_cast<std::uint32_t>(std::time(nullptr)));
    zelvaro::PosixFiles files;
    const int status = zelvaro::PlayZelvaro(command, zelvaro::Ports{terminal, terminal, clock, random, files},
                                            [&terminal] { terminal.Restore(); },
                                            []() -> std::ostream& {
                                              static zelvaro::StdioStream out(stdout);
                                              return out;
                                            },
                                            record);
    quiet.Restore();
    kept.WriteMessages();
    // A sound library hung in a dead server must not hold up the end.
    if (!clock.CloseSound()) {
      std::fflush(nullptr);
      _exit(status);
    }
    return status;
  } catch (const std::exception& e) {
    quiet.Restore();
    std::fprintf(stderr, "zelvaro: %s\n", e.what());
    return 1;
  }
}
