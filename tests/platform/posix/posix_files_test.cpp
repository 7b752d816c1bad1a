/*
 * Runs PosixFiles on real directories: files are read by name, and replaced whole or not at all.
 * Each test makes a fresh TempDir and acts on it through PosixFiles or the credits dialogues; Put,
 * Slurp and Listing go round the class, so they show what is really on the disk. A replacement
 * takes two calls, BeginReplace and then CommitReplace or AbortReplace. Where a step must fail, or
 * the process must die at it, FaultyDiskCalls is handed to PosixFiles in place of the plain disk
 * calls.
 */
#include "platform/posix/posix_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/posix/faulty_disk_calls.h"
#include "poker/poker_screen.h"
#include "shell/credits_dialogues.h"
#include "support/test_rig.h"
#include "support/credits_record.h"

namespace zelvaro {
namespace {

using records::CreditsRecord;

namespace fs = std::filesystem;
using testing::FaultyDiskCalls;
using Step = FaultyDiskCalls::Step;

// A fresh directory to play in, inside a parent of its own, so that a name
// escaping it would show in the parent.
struct TempDir {
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "zelvaro-files-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own writable
    // buffer.
    root = ::mkdtemp(pattern.data());
    dir = root / "play";
    fs::create_directory(dir);
  }
  ~TempDir() { fs::remove_all(root); }
  fs::path root, dir;
};

// A set, because directory_iterator gives no fixed order. Hidden names are included, so a
// temporary file left behind fails a comparison.
std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// alike here.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const fs::path& file, const std::string& content) {
  std::ofstream(file, std::ios::binary) << content;
}

// A refusal at either stage comes back as the one result; after a failed BeginReplace nothing is
// committed.
FileError Replace(PosixFiles& files, const std::string& name, const std::string& content) {
  if (FileError e = files.BeginReplace(name); e != FileError::None) return e;
  return files.CommitReplace(content);
}

// The dialogues over real files.
struct DiskMachine : testing::TestRig {
  explicit DiskMachine(const fs::path& dir) : disk(dir.string()) { EnterMachine(session, kPokerSettings); }
  // Must stay declared before `real`, whose ports are made from it: members are initialised in the
  // order of their declaration.
  PosixFiles disk;
  Console real{Ports{keys, display, clock, random, disk}};
  std::string Shown(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) text += static_cast<char>(real.screen().at(row, c).ch);
    return text;
  }
};

// Two machines share only the directory, so the credits that come back were read from the disk.
// The typed "bob" is stored as BOB.PKR, and the text " 250" returns as the number 250 and as "250"
// without its leading space.
TEST(PosixFiles, StoreAndLoadThroughTheDialogues) {
  TempDir t;
  DiskMachine store(t.dir);
  store.session.creditsText = " 250";
  store.keys.Press('Y');
  store.keys.Type("bob\r");
  StoreCreditsDialogue(store.real, store.session);
  EXPECT_EQ(Listing(t.dir), std::set<std::string>{"BOB.PKR"});
  EXPECT_EQ(Slurp(t.dir / "BOB.PKR"), CreditsRecord(" 250"));

  DiskMachine load(t.dir);
  load.keys.Press('y');
  load.keys.Type("Bob\r");
  LoadCreditsDialogue(load.real, load.session);
  EXPECT_EQ(load.session.credits, 250);
  EXPECT_EQ(load.session.creditsText, "250");
}

TEST(PosixFiles, NamesAreFoundWhateverTheirLetterCase) {
  TempDir t;
  PosixFiles files(t.dir.string());
  Put(t.dir / "Bob.pkr", "hand made");
  EXPECT_EQ(files.Read("BOB.PKR"), "hand made");
  // Storing over it replaces that file instead of leaving two.
  EXPECT_EQ(Replace(files, "BOB.PKR", "new"), FileError::None);
  EXPECT_EQ(Listing(t.dir), std::set<std::string>{"Bob.pkr"});
  EXPECT_EQ(Slurp(t.dir / "Bob.pkr"), "new");

  // An exact spelling wins over other ones.
  Put(t.dir / "BOB.PKR", "exact");
  EXPECT_EQ(files.Read("BOB.PKR"), "exact");
  EXPECT_EQ(files.Read("ANN.PKR"), std::nullopt);
}

TEST(PosixFiles, CodePageLettersAreUtf8OnDisk) {
  TempDir t;
  PosixFiles files(t.dir.string());
  // 0x82 is the small e with an acute accent in the DOS code page, and c3 a9 is the same letter in
  // UTF-8.
  EXPECT_EQ(Replace(files, "JOS\x82.PKR", "x"), FileError::None);
  EXPECT_EQ(Listing(t.dir), std::set<std::string>{"JOS\xc3\xa9.PKR"});
  // Only the plain letters change case here, so the lookup has to ignore case and convert the
  // accented letter at once.
  fs::rename(t.dir / "JOS\xc3\xa9.PKR", t.dir / "jos\xc3\xa9.pkr");
  EXPECT_EQ(files.Read("JOS\x82.PKR"), "x");
}

// Once the new file is renamed into place it is the file: a failing
// directory sync is not told as a full disk.
TEST(PosixFiles, AFailureAtAnyStepKeepsTheOldFileWholeOrTheNewOneInPlace) {
  struct Case { Step step; FileError error; bool replaced; };
  // The expected error follows the step: Disk before any content is written, DiskFull from the
  // write up to the rename, and None once the rename is done.
  for (Case c : {Case{Step::CreateTemp, FileError::Disk, false}, {Step::SetMode, FileError::Disk, false},
                 {Step::Write, FileError::DiskFull, false},
                 {Step::SyncFile, FileError::DiskFull, false}, {Step::Rename, FileError::DiskFull, false},
                 {Step::SyncDirectory, FileError::None, true}}) {
    TempDir t;
    FaultyDiskCalls disk;
    disk.failAt = [&](Step step) { return step == c.step; };
    PosixFiles files(t.dir.string(), disk);
    Put(t.dir / "BOB.PKR", CreditsRecord(" 500"));
    EXPECT_EQ(Replace(files, "BOB.PKR", CreditsRecord("-15")), c.error) << static_cast<int>(c.step);
    // Only the credits file: no temporary is left behind.
    EXPECT_EQ(Listing(t.dir), std::set<std::string>{"BOB.PKR"});
    // A failed write has already put half its bytes on the disk, so the old content survives only
    // if those bytes went to another file.
    EXPECT_EQ(Slurp(t.dir / "BOB.PKR"), c.replaced ? CreditsRecord("-15") : CreditsRecord(" 500"));
  }
}

TEST(PosixFiles, AKillAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  for (Step killAt : {Step::CreateTemp, Step::SetMode, Step::Write, Step::SyncFile, Step::Rename, Step::SyncDirectory}) {
    TempDir t;
    Put(t.dir / "BOB.PKR", CreditsRecord(" 500"));
    // The kill happens in a child process, so the test itself lives on to look at the directory.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FaultyDiskCalls disk;
      disk.failAt = [&](Step step) {
        // _exit runs no destructors, so the cleanup of PosixFiles is skipped as in a real kill.
        // The step itself has not been carried out yet.
        if (step == killAt) ::_exit(0);
        return false;
      };
      PosixFiles files(t.dir.string(), disk);
      // Coming back from Replace means that the step was not reached; the status 1 then fails the
      // parent's check.
      Replace(files, "BOB.PKR", CreditsRecord(" 9"));
      ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    PosixFiles files(t.dir.string());
    // SyncDirectory comes after the rename, so a kill there finds the new record in place; at the
    // earlier steps the old one still holds the name.
    EXPECT_EQ(files.Read("BOB.PKR"), killAt == Step::SyncDirectory ? CreditsRecord(" 9") : CreditsRecord(" 500"));
    // What a kill leaves behind is hidden and cannot be taken for credits.
    for (const std::string& name : Listing(t.dir)) {
      if (name != "BOB.PKR") {
        EXPECT_EQ(name.rfind(".zelvaro-", 0), 0u) << name;
      }
    }
  }
}

TEST(PosixFiles, AnUnfinishedReplacementIsDroppedWithoutTrace) {
  TempDir t;
  Put(t.dir / "BOB.PKR", "old");
  {
    PosixFiles files(t.dir.string());
    ASSERT_EQ(files.BeginReplace("BOB.PKR"), FileError::None);
    // The old file and the pending temporary one.
    EXPECT_EQ(Listing(t.dir).size(), 2u);
    files.AbortReplace();
    EXPECT_EQ(Listing(t.dir), std::set<std::string>{"BOB.PKR"});
    // A second start on the same object: an abort leaves it usable, and this time the destructor
    // has to clean up.
    ASSERT_EQ(files.BeginReplace("BOB.PKR"), FileError::None);
  }  // destroyed while pending
  EXPECT_EQ(Listing(t.dir), std::set<std::string>{"BOB.PKR"});
  EXPECT_EQ(Slurp(t.dir / "BOB.PKR"), "old");
}

TEST(PosixFiles, LinksAndOtherFilesAreNeverReadOrWritten) {
  TempDir t;
  Put(t.root / "outside.txt", "secret");
  fs::create_symlink(t.root / "outside.txt", t.dir / "BOB.PKR");
  // In small letters, so that asking for ANN.PKR reaches the link through the search that ignores
  // case.
  fs::create_symlink(t.root / "outside.txt", t.dir / "ann.pkr");
  fs::create_symlink(t.root, t.dir / "TOP.PKR");
  fs::create_directory(t.dir / "SUB.PKR");
  // Opening a pipe to read normally blocks until a writer comes, so a plain open would hang the
  // test here.
  ASSERT_EQ(::mkfifo((t.dir / "PIPE.PKR").c_str(), 0600), 0);
  PosixFiles files(t.dir.string());
  for (const char* name : {"BOB.PKR", "ANN.PKR", "TOP.PKR", "SUB.PKR", "PIPE.PKR"}) {
    EXPECT_EQ(files.Read(name), std::nullopt) << name;  // and no wait on the pipe
    // The names are well formed, so the error is Disk and not BadFileName.
    EXPECT_EQ(Replace(files, name, "overwritten"), FileError::Disk) << name;
  }
  EXPECT_EQ(Slurp(t.root / "outside.txt"), "secret");
  EXPECT_TRUE(fs::is_symlink(t.dir / "BOB.PKR"));
  EXPECT_EQ(Listing(t.dir), (std::set<std::string>{"BOB.PKR", "ann.pkr", "TOP.PKR", "SUB.PKR", "PIPE.PKR"}));
  EXPECT_EQ(Listing(t.root), (std::set<std::string>{"outside.txt", "play"}));
}

TEST(PosixFiles, NoNameReachesOutsideTheDirectory) {
  TempDir t;
  Put(t.dir / "X.PKR", "x");
  PosixFiles files(t.dir.string());
  // Besides paths, these hold names starting with a dot, among them one shaped like the class's
  // own temporary files, a line break and a backslash.
  for (const char* name : {"", ".", "..", "../X.PKR", "/tmp/X.PKR", "A/B", ".HIDDEN", ".zelvaro-1-0-0.tmp", "A\nB",
                           "A\\B"}) {
    EXPECT_EQ(files.Read(name), std::nullopt) << name;
    EXPECT_EQ(Replace(files, name, "escaped"), FileError::BadFileName) << name;
  }
  // Through the dialogues, with the names a player might type.
  for (const char* typed : {"../bob", "..", "/tmp/bob", "a:bob", "play/bob", "*", "bob.", "."}) {
    DiskMachine store(t.dir);
    store.keys.Press('Y');
    store.keys.Type(std::string(typed) + "\r");
    // The report waits for C or S: the script ends there.
    EXPECT_THROW(StoreCreditsDialogue(store.real, store.session), testing::ScriptExhausted) << typed;
    // The message is 19 characters long and starts in column 1 of row 15.
    EXPECT_EQ(store.Shown(15, 1, 19), "Bad File Name Error") << typed;
  }
  EXPECT_EQ(Listing(t.dir), std::set<std::string>{"X.PKR"});
  EXPECT_EQ(Listing(t.root), std::set<std::string>{"play"});
  EXPECT_EQ(Slurp(t.dir / "X.PKR"), "x");
}

TEST(PosixFiles, AReplacedFileKeepsItsPermissions) {
  TempDir t;
  Put(t.dir / "BOB.PKR", "old");
  // Mode 0640 differs from both 0600 and 0644, the modes a new file commonly gets, so it can
  // hardly come out by chance.
  fs::permissions(t.dir / "BOB.PKR", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  PosixFiles files(t.dir.string());
  EXPECT_EQ(Replace(files, "BOB.PKR", "new"), FileError::None);
  EXPECT_EQ(fs::status(t.dir / "BOB.PKR").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(PosixFiles, TheDefaultIsTheCurrentDirectory) {
  TempDir t;
  fs::path before = fs::current_path();
  // The current directory belongs to the whole process. The checks below are EXPECT and not
  // ASSERT, so a failing one still gets to the line that restores it.
  fs::current_path(t.dir);
  {
    PosixFiles files;
    EXPECT_EQ(Replace(files, "HERE.KNO", "here"), FileError::None);
    EXPECT_EQ(files.Read("here.kno"), "here");
  }
  fs::current_path(before);
  EXPECT_EQ(Listing(t.dir), std::set<std::string>{"HERE.KNO"});
}

}  // namespace
}  // namespace zelvaro
