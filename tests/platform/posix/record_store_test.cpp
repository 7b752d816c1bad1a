// The record on a real disk: written whole after each round, a kill in the
// middle of a write leaves the old record, a damaged file is set aside and
// never trusted; where its directory is, and how it is made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/posix/faulty_disk_calls.h"
#include "record/record_format.h"
#include "record/record_keeper.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/record_place.h"

namespace zelvaro {
namespace {

namespace fs = std::filesystem;
using testing::FaultyDiskCalls;
using Step = FaultyDiskCalls::Step;

struct TempDir {
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "zelvaro-record-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
  }
  ~TempDir() { fs::remove_all(root); }
  fs::path root;
};

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Record WithRounds(int rounds) {
  Record r;
  r.lifetime[RecordedMachine::Poker].rounds = rounds;
  Mistake m;
  m.poker = {{1, 2, 3, 4, 5}, 1, 0, 31};
  m.date = "2026-12-25";
  m.cost = 0.25;
  for (int i = 0; i < 1000; ++i) r.AddMistake(m);
  return r;
}

TEST(RecordStore, AKillOrAFailureInTheMiddleOfAWriteLeavesTheOldRecordWhole) {
  // Killed before each step (before the rename, the new record's bytes are
  // all in the temporary file), or failing at it (a write lands half its
  // bytes first).
  const struct {
    Step step;
    bool kill;
  } cases[] = {{Step::CreateTemp, true}, {Step::Write, true},  {Step::SyncFile, true}, {Step::Rename, true},
               {Step::Write, false},     {Step::SyncFile, false}, {Step::Rename, false}};
  for (const auto& c : cases) {
    TempDir t;
    {
      PosixFiles files(t.root.string());
      ASSERT_TRUE(SaveRecord(files, WithRounds(7)));
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FaultyDiskCalls disk;
      disk.failAt = [&](Step step) {
        if (step == c.step && c.kill) ::_exit(0);
        return step == c.step;
      };
      PosixFiles files(t.root.string(), disk);
      ::_exit(SaveRecord(files, WithRounds(8)) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    PosixFiles files(t.root.string());
    const LoadedRecord loaded = LoadRecord(files, "stamp");
    EXPECT_EQ(loaded.record, WithRounds(7)) << static_cast<int>(c.step) << c.kill;
    EXPECT_TRUE(loaded.setAside.empty());
  }
}

TEST(RecordStore, ADamagedFileIsSetAsideAndAFreshRecordStarted) {
  TempDir t;
  const std::string damaged = FormatRecord(WithRounds(3)).substr(0, 500);
  std::ofstream(t.root / "record", std::ios::binary) << damaged;
  PosixFiles files(t.root.string());
  RecordKeeper keeper(files, "2026-12-25", "20261225-041230", (t.root / "record").string());
  EXPECT_EQ(keeper.record(), Record{});
  EXPECT_EQ(Slurp(t.root / "record.damaged-20261225-041230"), damaged);
  EXPECT_EQ(ParseRecord(Slurp(t.root / "record")), Record{});
  ASSERT_EQ(keeper.Messages().size(), 1u);
  EXPECT_NE(keeper.Messages()[0].find("record.damaged-20261225-041230"), std::string::npos);

  // A round later the new record holds the round; the copy is untouched.
  Session session;
  session.coach.TallyOf("keno").Bet(2);
  keeper.RoundEnded(session);
  EXPECT_EQ(ParseRecord(Slurp(t.root / "record"))->lifetime[RecordedMachine::Keno].coinsBet, 2);
  EXPECT_EQ(Slurp(t.root / "record.damaged-20261225-041230"), damaged);
}

TEST(RecordStore, AFileThatCannotBeSetAsideIsLeftAloneAndNothingWritten) {
  TempDir t;
  std::ofstream(t.root / "record", std::ios::binary) << "not a record\n";
  FaultyDiskCalls disk;
  disk.failAt = [](Step step) { return step == Step::CreateTemp; };
  PosixFiles files(t.root.string(), disk);
  RecordKeeper keeper(files, "2026-12-25", "s", "the place");
  Session session;
  session.coach.TallyOf("poker").Bet(1);
  keeper.RoundEnded(session);
  EXPECT_EQ(Slurp(t.root / "record"), "not a record\n");
  ASSERT_EQ(keeper.Messages().size(), 1u);
  EXPECT_NE(keeper.Messages()[0].find("left alone"), std::string::npos);
}

TEST(RecordStore, AWriteThatFailsIsToldOnceAtExit) {
  TempDir t;
  FaultyDiskCalls disk;
  PosixFiles files(t.root.string(), disk);
  RecordKeeper keeper(files, "2026-12-25", "s", "the place");
  disk.failAt = [](Step step) { return step == Step::Write; };
  Session session;
  keeper.RoundEnded(session);
  keeper.RoundEnded(session);
  ASSERT_EQ(keeper.Messages().size(), 1u);
  EXPECT_EQ(keeper.Messages()[0], "zelvaro: the record could not be written in the place");
  EXPECT_FALSE(fs::exists(t.root / "record"));
}

TEST(RecordPlace, TheDirectoryFromTheEnvironment) {
  const struct {
    const char* xdg;
    const char* home;
    std::optional<std::string> directory;
  } cases[] = {
      {"/data", "/home/ana", "/data/zelvaro"},
      {"/data/", "/home/ana", "/data/zelvaro"},
      {nullptr, "/home/ana", "/home/ana/.local/share/zelvaro"},
      {"", "/home/ana", "/home/ana/.local/share/zelvaro"},
      {"relative/data", "/home/ana", "/home/ana/.local/share/zelvaro"},
      {"/data/../etc", "/home/ana", std::nullopt},
      {nullptr, "home", std::nullopt},
      {nullptr, nullptr, std::nullopt},
      {"/", nullptr, "/zelvaro"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecordDirectory(c.xdg, c.home), c.directory) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(RecordPlace, MissingDirectoriesAreMadePrivateAndALinkIsRefused) {
  TempDir t;
  const fs::path made = t.root / "a" / "b" / "zelvaro";
  ASSERT_TRUE(MakeRecordDirectory(made.string()));
  for (const fs::path& p : {t.root / "a", t.root / "a" / "b", made}) {
    struct stat info {};
    ASSERT_EQ(::stat(p.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << p;
  }
  EXPECT_TRUE(MakeRecordDirectory(made.string()));  // already there
  fs::create_directory_symlink(made, t.root / "link");
  EXPECT_FALSE(MakeRecordDirectory((t.root / "link").string()));
  std::ofstream(t.root / "file") << "x";
  EXPECT_FALSE(MakeRecordDirectory((t.root / "file" / "zelvaro").string()));
}

}  // namespace
}  // namespace zelvaro
