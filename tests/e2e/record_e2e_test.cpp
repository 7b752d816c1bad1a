// The record of the built game: a coached session leaves it in the XDG data
// directory, `--record` prints it, a damaged one is set aside with a line on
// stderr, and the plain game keeps none.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/pty_session.h"
#include "record/record_format.h"

namespace zelvaro::e2e {
namespace {

namespace fs = std::filesystem;

// Plays the built game through a pseudo-terminal, waits for it to exit, then checks what it left
// on disk by reading the file back through ParseRecord or by running the binary again with
// `--record`. The poker helpers form a chain: entering leaves the coins question on the screen, a
// hand starts and ends there, and leaving starts from it and quits from the menu. The session and
// the `--record` run share state only through the data folder, so a test reads the record once
// WaitExit has returned. Tests that plant files first make their own temporary root and pass it as
// the work directory.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Cuts 50 columns from column 17 of a row and trims the spaces at both ends, so callers can test
// for a prefix at position 0. A blank row gives an empty string.
std::string AreaLine(const PtySession& game, int row) {
  const std::string text = game.Text(row, 17, 50);
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Piped {
  // Stays -1 when the command could not be started or did not exit normally, so it cannot be
  // mistaken for a real exit status, which is 0 to 255.
  int status = -1;
  std::string out;
};

Piped RunRecord(const std::string& dataHome) {
  // stderr is joined to stdout, so the tests find refusals in the same string as a printout. TERM
  // is unset and stdin is empty, which shows that printing needs no terminal. HOME leads nowhere,
  // so a record can only come from the given data directory.
  const std::string command = "env -u TERM XDG_DATA_HOME=" + dataHome + " HOME=/nonexistent " +
                              std::string(ZELVARO_BINARY) + " --record </dev/null 2>&1";
  Piped run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  // The buffer has no terminating zero, so each piece is appended by its count. Reading on until
  // fread returns 0 drains the pipe before pclose waits for the command.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code, so the code must be unpacked. Death by a
  // signal is reported as -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Into Video Poker with no stored credits, at the coins question.
void EnterPoker(PtySession& game) {
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)")) << game.Dump();
}

// One hand at 3 coins held otherwise than the best, back at the coins
// question.
void PlayWrongHand(PtySession& game) {
  // The three coins are what the tests count on: one hand must add 3 to coinsBet, four hands 12.
  game.Send("3");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
  // Space calls up the coach. Its advice on row 14 is read only after row 15 shows the expected
  // pay, otherwise the old prompt could be taken for the answer.
  game.Send(" ");
  ASSERT_TRUE(game.WaitFor([&] { return AreaLine(game, 15).rfind("Expected pay ", 0) == 0; })) << game.Dump();
  // The space after the word matters: the prompt ends in "discard", and AreaLine trims what
  // follows it, so only advice that names cards to throw matches.
  if (AreaLine(game, 14).find("discard ") == std::string::npos) {
    game.Send("1*");  // standing pat is the best: throw the first card
  } else {
    // Cancel the coach's marks and stand pat; the entry starts afresh.
    game.Send(".");
    ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle());
    game.Send("*");
  }
  // A win is counted out coin by coin before the question returns, hence the long limit.
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)", 40000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
}

// From the coins question back to the menu, storing nothing, and out.
void LeavePoker(PtySession& game) {
  // The two waits for idle keep a key from being sent while the game is still drawing the screen
  // that should receive it.
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
  game.Send(keys::F(9));
}

// Runs a whole visit from the menu to the exit key. The caller still has to call WaitExit before
// looking at the record.
void PlayOneWrongHand(PtySession& game) {
  EnterPoker(game);
  PlayWrongHand(game);
  LeavePoker(game);
}

TEST(RecordEndToEnd, ACoachedSessionIsRecordedThenPrinted) {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--coach"};
  PtySession game(options);
  PlayOneWrongHand(game);
  ASSERT_EQ(game.WaitExit(), 0) << game.Dump();
  const fs::path directory = fs::path(game.WorkDir()) / "data" / "zelvaro";
  struct stat info {};
  ASSERT_EQ(::stat(directory.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: the folder is open to its owner
  // alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  auto record = ParseRecord(Slurp(directory / "record"));
  ASSERT_TRUE(record) << Slurp(directory / "record");
  const MachineFigures& poker = record->lifetime[RecordedMachine::Poker];
  EXPECT_EQ(poker.rounds, 1);
  EXPECT_EQ(poker.coinsBet, 3);
  EXPECT_EQ(poker.judged, 1);
  EXPECT_EQ(poker.best, 0);
  // With no earlier record, the lifetime can hold nothing but this session, so the two must be
  // equal.
  EXPECT_EQ(record->lastSession[RecordedMachine::Poker], poker);
  ASSERT_EQ(record->mistakes.size(), 1u);
  EXPECT_EQ(record->mistakes[0].poker.coins, 3);
  // A single mistake was made, so its cost must account for the whole cost in the poker figures.
  EXPECT_NEAR(record->mistakes[0].cost, poker.coinsCost, 1e-6);
  // The summary shows the lifetime beside the session.
  const std::string& out = game.Output();
  ASSERT_NE(out.find("Zelvaro session summary"), std::string::npos);
  // The search starts at the summary's heading, so the word cannot be matched in anything printed
  // before it.
  EXPECT_NE(out.find("Lifetime", out.find("Zelvaro session summary")), std::string::npos) << out;

  const Piped printed = RunRecord((fs::path(game.WorkDir()) / "data").string());
  EXPECT_EQ(printed.status, 0);
  EXPECT_EQ(printed.out.rfind("Zelvaro record\n", 0), 0u) << printed.out;
  // The entry number directly after the heading proves that the list is not empty.
  EXPECT_NE(printed.out.find("The ten costliest mistakes\n 1. "), std::string::npos) << printed.out;
  EXPECT_NE(printed.out.find("best: discard"), std::string::npos) << printed.out;
}

TEST(RecordEndToEnd, ADamagedRecordIsSetAsideWithOneLineAtExit) {
  // mkdtemp writes the final name over the six X's, so it needs a writable buffer, not a literal.
  std::string pattern = (fs::temp_directory_path() / "zelvaro-record-XXXXXX").string();
  const fs::path root = ::mkdtemp(pattern.data());
  const fs::path directory = root / "data" / "zelvaro";
  fs::create_directories(directory);
  // The header is valid but the text breaks off inside the poker line. The unnamed stream closes
  // at the end of the statement, so the bytes are on disk before the next command reads them.
  std::ofstream(directory / "record") << "zelvaro record 1\nlanguage 0\nlifetime poker rounds=1";
  // The printout refuses it as it stands, and changes nothing.
  const Piped refused = RunRecord((root / "data").string());
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.out.find("is damaged or not a record"), std::string::npos) << refused.out;
  // One entry means that printing neither renamed the file nor put a new one beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 1);

  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--coach"};
  options.workDir = root.string();
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
  game.Send(keys::F(9));
  ASSERT_EQ(game.WaitExit(), 0) << game.Dump();

  int asides = 0;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("record.damaged-", 0) != 0) continue;
    ++asides;
    // The damaged bytes must survive unchanged under the new name, so that nothing the player had
    // is lost.
    EXPECT_EQ(Slurp(entry.path()), "zelvaro record 1\nlanguage 0\nlifetime poker rounds=1");
  }
  EXPECT_EQ(asides, 1);
  // A fresh record that parses has taken the old one's place.
  EXPECT_TRUE(ParseRecord(Slurp(directory / "record")));
  const std::string& out = game.Output();
  const auto line = out.find("zelvaro: the record in ");
  ASSERT_NE(line, std::string::npos) << out;
  // Searching from one past the first match finds any second message. The shorter text also
  // catches one worded differently after "the record".
  EXPECT_EQ(out.find("zelvaro: the record", line + 1), std::string::npos) << "one line";
  fs::remove_all(root);
}

TEST(RecordEndToEnd, ADrillDealsARecordedMistakeWithoutStoredCredits) {
  std::string pattern = (fs::temp_directory_path() / "zelvaro-drill-XXXXXX").string();
  const fs::path root = ::mkdtemp(pattern.data());
  const fs::path directory = root / "data" / "zelvaro";
  fs::create_directories(directory);
  // J♥ J♦ 3♣ 7♠ 9♥ at 2 coins: the jacks were thrown; keeping them is best.
  Record recorded;
  Mistake m;
  // Cards are numbered 13 to a suit: 24 is 13 + 11, the jack of the second suit, and 46 is 39 + 7,
  // a seven of the fourth. In the masks bit 0 is the first card, so 0b00011 marks the two jacks
  // and 0b11100 the other three.
  m.poker = {{11, 24, 29, 46, 9}, 2, 0b00011, 0b11100};
  m.cost = 2.5;
  m.date = "2026-12-20";
  recorded.mistakes.push_back(m);
  std::ofstream(directory / "record") << FormatRecord(recorded);

  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--drill"};
  options.workDir = root.string();
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
  game.Send(keys::F(1));
  // No stored credits are offered: the coins question comes at once.
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)")) << game.Dump();
  EXPECT_FALSE(game.Contains("credits from a previous session"));
  game.Send("2");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
  for (int p = 1; p <= 5; ++p) {
    // The cards stand 15 columns apart, starting at column 6: for p = 3 the rank is read at column
    // 36 and must be "3", the third letter of "JJ379".
    EXPECT_EQ(game.Text(5, 15 * p - 9, 2).substr(0, 1), std::string("JJ379").substr(p - 1, 1)) << p << game.Dump();
  }
  game.Send("12*");  // the same mistake again: warned, then drawn as it is
  ASSERT_TRUE(game.WaitForText("[Enter] draw yours, other keys change it")) << game.Dump();
  game.Send(keys::kEnter);
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)", 40000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  EXPECT_FALSE(game.Contains("Store credits"));
  ASSERT_TRUE(game.WaitIdle());
  game.Send(keys::F(9));
  ASSERT_EQ(game.WaitExit(), 0) << game.Dump();
  EXPECT_NE(game.Output().find("Drill situations played right: 0 / 1"), std::string::npos) << game.Output();

  auto after = ParseRecord(Slurp(directory / "record"));
  ASSERT_TRUE(after);
  // Repeating the mistake must not add a second entry, and its run of right answers stays at 0.
  ASSERT_EQ(after->mistakes.size(), 1u);
  EXPECT_EQ(after->mistakes[0].rightInARow, 0);
  EXPECT_EQ(after->lifetime[RecordedMachine::Poker].rounds, 0) << "a drill adds nothing to the lifetime";
  // The root is the game's work directory, so a stored credits file would show up here as a plain
  // file.
  for (const auto& entry : fs::directory_iterator(root)) {
    EXPECT_TRUE(entry.is_directory()) << entry.path() << ": no credits file";
  }
  fs::remove_all(root);
}

// Two coached games at once on one record, A three hands and B one between
// them, in both orders of leaving: the record holds all four.
TEST(RecordEndToEnd, TwoGamesAtOnceOnOneRecordKeepEveryRound) {
  for (const bool aLeavesFirst : {true, false}) {
    std::string pattern = (fs::temp_directory_path() / "zelvaro-shared-XXXXXX").string();
    const fs::path root = ::mkdtemp(pattern.data());
    PtyOptions options;
    options.argv = {ZELVARO_BINARY, "--coach"};
    options.workDir = root.string();
    // Both games start on the same root before either has written anything, so neither can have
    // read the other's hands at the start.
    PtySession a(options);
    PtySession b(options);
    EnterPoker(a);
    EnterPoker(b);
    PlayWrongHand(a);
    PlayWrongHand(b);
    PlayWrongHand(a);
    PlayWrongHand(a);
    LeavePoker(aLeavesFirst ? a : b);
    ASSERT_EQ((aLeavesFirst ? a : b).WaitExit(), 0);
    LeavePoker(aLeavesFirst ? b : a);
    ASSERT_EQ((aLeavesFirst ? b : a).WaitExit(), 0);
    auto record = ParseRecord(Slurp(root / "data" / "zelvaro" / "record"));
    ASSERT_TRUE(record);
    // A played 3 hands and B 1. If the last to leave simply overwrote the file, the count would be
    // 3 or 1 instead of 4.
    EXPECT_EQ(record->lifetime[RecordedMachine::Poker].rounds, 4) << aLeavesFirst;
    EXPECT_EQ(record->lifetime[RecordedMachine::Poker].coinsBet, 12);
    EXPECT_EQ(record->mistakes.size(), 4u);
    // The last to leave saw the other's hands in its lifetime figures.
    const std::string& last = (aLeavesFirst ? b : a).Output();
    EXPECT_NE(last.find("Video Poker          4", last.find("Lifetime")), std::string::npos) << last;
    fs::remove_all(root);
  }
}

// A record planted as a link is not "nothing played": the printout names
// it and fails, a coached game names it and leaves it alone, and keeps no
// record through a linked folder either.
TEST(RecordEndToEnd, ALinkInTheRecordsPlaceIsNamed) {
  std::string pattern = (fs::temp_directory_path() / "zelvaro-link-XXXXXX").string();
  const fs::path root = ::mkdtemp(pattern.data());
  const fs::path directory = root / "data" / "zelvaro";
  fs::create_directories(directory);
  // The link's target is a well-formed empty record, so the refusal can come only from the link
  // and not from damage.
  std::ofstream(root / "planted") << FormatRecord(Record{});
  fs::create_symlink(root / "planted", directory / "record");
  const Piped refused = RunRecord((root / "data").string());
  EXPECT_EQ(refused.status, 1);
  // The whole output is compared, so any further line would fail the test too.
  EXPECT_EQ(refused.out, "zelvaro: the record cannot be read: " + (directory / "record").string() +
                             " is a symbolic link\n");
  {
    PtyOptions options;
    options.argv = {ZELVARO_BINARY, "--coach"};
    options.workDir = root.string();
    PtySession game(options);
    PlayOneWrongHand(game);
    ASSERT_EQ(game.WaitExit(), 0) << game.Dump();
    EXPECT_NE(game.Output().find("zelvaro: no record kept: the record cannot be read: " +
                                 (directory / "record").string() + " is a symbolic link"),
              std::string::npos)
        << game.Output();
    EXPECT_TRUE(fs::is_symlink(directory / "record"));
    // The target is compared byte for byte: nothing was written through the link.
    EXPECT_EQ(Slurp(root / "planted"), FormatRecord(Record{}));
  }

  // remove_all deletes a link itself and does not follow it, so the planted target stays. The
  // folder then becomes the link in the second half.
  fs::remove_all(directory);
  fs::create_directory(root / "real");
  fs::create_directory_symlink(root / "real", directory);
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--coach"};
  options.workDir = root.string();
  PtySession game(options);
  PlayOneWrongHand(game);
  ASSERT_EQ(game.WaitExit(), 0) << game.Dump();
  EXPECT_NE(game.Output().find("zelvaro: no record kept: " + directory.string() + " is a symbolic link"),
            std::string::npos)
      << game.Output();
  // The game must not have created anything behind the linked folder.
  EXPECT_TRUE(fs::is_empty(root / "real"));
  fs::remove_all(root);
}

TEST(RecordEndToEnd, ThePlainGameKeepsNoRecord) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle());
  game.Send(keys::F(9));
  ASSERT_EQ(game.WaitExit(), 0);
  // Without `--coach` not even the data directory is created.
  EXPECT_FALSE(fs::exists(fs::path(game.WorkDir()) / "data"));
}

}  // namespace
}  // namespace zelvaro::e2e
