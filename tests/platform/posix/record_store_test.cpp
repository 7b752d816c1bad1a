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
#include <vector>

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

// Records made with different counts differ in their poker rounds alone, so comparing them tells
// which one was saved. The thousand mistakes make the text long enough to be cut in the middle.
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
    // SyncDirectory is not among the cases: by then the rename has put the new record in place,
    // and the old one is no longer what should be found.
    Step step;
    bool kill;
  } cases[] = {{Step::CreateTemp, true}, {Step::Write, true},  {Step::SyncFile, true}, {Step::Rename, true},
               {Step::Write, false},     {Step::SyncFile, false}, {Step::Rename, false}};
  for (const auto& c : cases) {
    TempDir t;
    {
      // Closed again before the fork, so the child inherits nothing open from this first save.
      PosixFiles files(t.root.string());
      ASSERT_TRUE(SaveRecord(files, WithRounds(7)));
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FaultyDiskCalls disk;
      disk.failAt = [&](Step step) {
        // A kill ends the child with 0 at the step. Without a kill the step fails, and the child
        // ends with 0 only if SaveRecord reports the failure. A step that is not reached lets the
        // save succeed, which gives 1.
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
    // The old record was read as it stood, not moved away as damaged.
    EXPECT_TRUE(loaded.setAside.empty());
  }
}

TEST(RecordStore, ADamagedFileIsSetAsideAndAFreshRecordStarted) {
  TempDir t;
  // Cut after 500 bytes, as a write that stopped part way would leave it.
  const std::string damaged = FormatRecord(WithRounds(3)).substr(0, 500);
  std::ofstream(t.root / "record", std::ios::binary) << damaged;
  PosixFiles files(t.root.string());
  // The arguments are the files, the day, the stamp that ends the name of a damaged copy, and the
  // place named in messages. Setting the damaged file aside happens here, before any round.
  RecordKeeper keeper(files, "2026-12-25", "20261225-041230", (t.root / "record").string());
  EXPECT_EQ(keeper.record(), Record{});
  EXPECT_EQ(Slurp(t.root / "record.damaged-20261225-041230"), damaged);
  EXPECT_EQ(ParseRecord(Slurp(t.root / "record")), Record{});
  ASSERT_EQ(keeper.Messages().size(), 1u);
  EXPECT_NE(keeper.Messages()[0].find("record.damaged-20261225-041230"), std::string::npos);

  // A round later the new record holds the round; the copy is untouched.
  Session session;
  // The bet goes into the session's tally; RoundEnded is what carries it into the record on disk.
  session.coach.TallyOf("keno").Bet(2);
  keeper.RoundEnded(session);
  EXPECT_EQ(ParseRecord(Slurp(t.root / "record"))->lifetime[RecordedMachine::Keno].coinsBet, 2);
  EXPECT_EQ(Slurp(t.root / "record.damaged-20261225-041230"), damaged);
}

TEST(RecordStore, AFileThatCannotBeSetAsideIsLeftAloneAndNothingWritten) {
  TempDir t;
  std::ofstream(t.root / "record", std::ios::binary) << "not a record\n";
  FaultyDiskCalls disk;
  // Stays in force for the whole test, so the damaged file cannot be copied when the keeper is
  // built, and the round that follows meets the same refusal.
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
  // Set only after the keeper is built, so the start goes well and just the saves fail. PosixFiles
  // works through this same object, so the change reaches it.
  disk.failAt = [](Step step) { return step == Step::Write; };
  Session session;
  keeper.RoundEnded(session);
  keeper.RoundEnded(session);
  // Two rounds failed to save, yet there is one message.
  ASSERT_EQ(keeper.Messages().size(), 1u);
  EXPECT_EQ(keeper.Messages()[0], "zelvaro: the record could not be written in the place");
  // The half that was written has not taken the record's name, and building the keeper made no
  // record either.
  EXPECT_FALSE(fs::exists(t.root / "record"));
}

// Games saving at once, each in its own process: the lock makes each read
// and the write made from it one step, so no round or mistake is lost
// whatever the order.
TEST(RecordStore, GamesInSeveralProcessesSavingAtOnceLoseNoRound) {
  constexpr int kGames = 4;
  constexpr int kRounds = 40;
  TempDir t;
  std::vector<pid_t> games;
  for (int g = 0; g < kGames; ++g) {
    // Each child forks before it builds its PosixFiles and keeper, so every game opens the lock
    // for itself instead of sharing an inherited one.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PosixFiles files(t.root.string());
      RecordKeeper keeper(files, "2026-12-25", "s", "record");
      Session session;
      for (int r = 0; r < kRounds; ++r) {
        // Games 0 and 2 play poker, 1 and 3 blackjack, so two processes add to the same figures.
        // The tally keeps growing over the session: a keeper that added the whole of it each round
        // would count 1 + 2 + ... + 40 = 820 rounds for a game instead of 40.
        session.coach.TallyOf(g % 2 == 0 ? "poker" : "blackjack:six-deck").Bet(1);
        Mistake m;
        m.poker = {{1, 2, 3, 4, 5}, 1, 0, 31};
        // Gives every mistake a cost of its own, such as 2.07 for game 2 in round 7, so that no
        // two are alike.
        m.cost = g + r / 100.0;
        keeper.NoteMistake(m);
        keeper.RoundEnded(session);
      }
      ::_exit(keeper.Messages().empty() ? 0 : 1);
    }
    games.push_back(child);
  }
  // All games must have ended before the record is read. EXPECT keeps the loop going after a
  // failure, so every child is waited for.
  for (pid_t game : games) {
    int status = 0;
    ::waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  auto record = ParseRecord(Slurp(t.root / "record"));
  ASSERT_TRUE(record);
  // Two games of 40 rounds make 80 for each machine; the mistakes of all four make 160.
  EXPECT_EQ(record->lifetime[RecordedMachine::Poker].rounds, kGames / 2 * kRounds);
  EXPECT_EQ(FiguresFor(record->lifetime, "blackjack:six-deck").rounds, kGames / 2 * kRounds);
  EXPECT_EQ(record->mistakes.size(), std::size_t{kGames * kRounds});
  for (const auto& entry : fs::directory_iterator(t.root)) {
    const std::string name = entry.path().filename().string();
    // The lock file stays after the games end; temporary files must not.
    EXPECT_TRUE(name == "record" || name == ".record.lock") << name;
  }
}

TEST(RecordPlace, TheDirectoryFromTheEnvironment) {
  // An unset, empty or relative first value falls back to the home directory. An absolute one with
  // a "." or ".." part gives no directory at all, even where the home directory would do. A slash
  // at the end is not doubled.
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
      {"/data/./x", "/home/ana", std::nullopt},
      {nullptr, "/home/./ana", std::nullopt},
      {nullptr, "home", std::nullopt},
      {nullptr, nullptr, std::nullopt},
      {"/", nullptr, "/zelvaro"},
  };
  for (const auto& c : cases) {
    // Streaming a null char pointer is undefined, hence the text in its place.
    EXPECT_EQ(RecordDirectory(c.xdg, c.home), c.directory) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(RecordPlace, MissingDirectoriesAreMadePrivateAndALinkIsRefused) {
  TempDir t;
  const fs::path made = t.root / "a" / "b" / "zelvaro";
  ASSERT_TRUE(MakeRecordDirectory(made.string()));
  // The parents made on the way must be as private as the last directory.
  for (const fs::path& p : {t.root / "a", t.root / "a" / "b", made}) {
    struct stat info {};
    ASSERT_EQ(::stat(p.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << p;
  }
  EXPECT_TRUE(MakeRecordDirectory(made.string()));  // already there
  // The link leads to a directory that was just accepted, so it is refused for being a link and
  // nothing else.
  fs::create_directory_symlink(made, t.root / "link");
  std::string why;
  EXPECT_FALSE(MakeRecordDirectory((t.root / "link").string(), &why));
  EXPECT_EQ(why, (t.root / "link").string() + " is a symbolic link");
  std::ofstream(t.root / "file") << "x";
  // Here the plain file stands in the middle of the path, so making the directory fails with the
  // system's own reason; below it is the last part and gets a wording of its own.
  EXPECT_FALSE(MakeRecordDirectory((t.root / "file" / "zelvaro").string(), &why));
  EXPECT_EQ(why, (t.root / "file" / "zelvaro").string() + " cannot be made: Not a directory");
  EXPECT_FALSE(MakeRecordDirectory((t.root / "file").string(), &why));
  EXPECT_EQ(why, (t.root / "file").string() + " is not a directory");
}

// A record that is there but cannot be read is told apart from none, with
// the reason.
TEST(RecordPlace, WhatKeepsTheRecordFromBeingReadIsNamed) {
  TempDir t;
  const fs::path directory = t.root / "zelvaro";
  const fs::path record = directory / "record";
  // An empty answer means that nothing stands in the way, which covers a record that does not
  // exist yet.
  EXPECT_EQ(RecordUnreadable(directory.string()), "") << "no directory yet: nothing played";
  fs::create_directory(directory);
  EXPECT_EQ(RecordUnreadable(directory.string()), "") << "no record yet";
  // The link's target is a valid record, so only the link can be the reason for the refusal.
  std::ofstream(t.root / "elsewhere") << FormatRecord(Record{});
  fs::create_symlink(t.root / "elsewhere", record);
  EXPECT_EQ(RecordUnreadable(directory.string()), record.string() + " is a symbolic link");
  fs::remove(record);
  fs::create_directory(record);
  EXPECT_EQ(RecordUnreadable(directory.string()), record.string() + " is not a plain file");
  fs::remove(record);
  std::ofstream(record) << FormatRecord(Record{});
  EXPECT_EQ(RecordUnreadable(directory.string()), "");
  if (::geteuid() != 0) {  // no mode keeps a file from root
    fs::permissions(record, fs::perms::none);
    EXPECT_EQ(RecordUnreadable(directory.string()), record.string() + " cannot be read: Permission denied");
  }
  // The same directory reached through a link: the link is named, even when the record inside has
  // just lost its permissions.
  fs::create_directory_symlink(directory, t.root / "link");
  EXPECT_EQ(RecordUnreadable((t.root / "link").string()), (t.root / "link").string() + " is a symbolic link");
}

}  // namespace
}  // namespace zelvaro
