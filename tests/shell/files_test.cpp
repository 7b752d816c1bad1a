/*
 * Tests the console's file handling against files held by the rig: making a short file name from a
 * longer one, splitting text into fields, writing padded records, and reporting failures on
 * screen. Results come back as FileError values, and nothing is open after a failed open, so reads
 * and writes then give FileNotOpen. Output is held back until CloseFiles, which is why the old
 * content is looked for before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/short_name.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::FailAt;
using testing::TestRig;

TEST(ShortFileName, CapitalsAndCutParts) {
  struct Case { const char* name; const char* shortName; };
  // The name is cut to eight characters and the extension to three, so "abcdefghij.Kno" gives
  // ABCDEFGH.KNO. The punctuation in the long case is legal and counts towards the eight: a!#$%&'(
  // fills them.
  for (Case c : {Case{"bob.pkr", "BOB.PKR"}, {"Bob", "BOB"}, {"abcdefghij.Kno", "ABCDEFGH.KNO"},
                 {"bob.pkrx", "BOB.PKR"}, {"jos\x82.bjk", "JOS\x82.BJK"}, {"a!#$%&'()-@^_`{}~.x", "A!#$%&'(.X"},
                 {"12345678.PKR", "12345678.PKR"}}) {
    EXPECT_EQ(ShortFileName(c.name), std::optional<std::string>(c.shortName)) << c.name;
  }
}

TEST(ShortFileName, NamesNoShortNameCanHold) {
  // An empty name, nothing before the dot, a second dot, a blank or a reserved sign gives no name
  // at all; none of these is repaired into a usable one.
  for (const char* name : {"", ".PKR", ".", "..", "../x.PKR", "a.b.PKR", "a:b.PKR", "c:", "a/b", "/x", "a\\b",
                           "a b.PKR", "bob.p k", "a*.PKR", "a?.PKR", "a\"b", "a,b", "a+b", "a;b", "a=b", "a<b",
                           "a>b", "a|b", "a[b", "a]b", "\x01.PKR", "a\tb", "a\x7f", "a\xff", "x.\x1b"}) {
    EXPECT_EQ(ShortFileName(name), std::nullopt) << name;
  }
}

// The fields a file gives, each with the failure that ended the read.
std::vector<std::pair<FileError, std::string>> Fields(const std::string& content, int count) {
  TestRig rig;
  rig.files.files["F.TXT"] = content;
  EXPECT_EQ(rig.con.OpenForInput("f.txt"), FileError::None);
  std::vector<std::pair<FileError, std::string>> out;
  for (int i = 0; i < count; ++i) {
    // Filled beforehand so that a read that fails is seen to empty the field, as the cases below
    // expect "" with EndOfFile.
    std::string field = "junk";
    FileError e = rig.con.ReadField(field);
    out.emplace_back(e, field);
  }
  rig.con.CloseFiles();
  return out;
}

TEST(ReadField, FieldsOfATextFile) {
  using F = std::vector<std::pair<FileError, std::string>>;
  constexpr FileError ok = FileError::None, end = FileError::EndOfFile;
  struct Case { std::string content; F fields; };
  // Commas inside quotes are data, and text after the closing quote still belongs to the field,
  // its trailing blank included. A field holds at most 255 characters and the rest is dropped, so
  // of 300 a's 45 are lost and the next read gives z.
  const std::vector<Case> cases = {
      {" 250\r\n" + std::string(122, '\x1a'), {{ok, "250"}, {end, ""}}},
      {"12, \"a,b\"c ,d\r\n\x1a", {{ok, "12"}, {ok, "a,bc "}, {ok, "d"}, {end, ""}}},
      {"", {{end, ""}}},
      {"\x1a 5", {{end, ""}}},
      {"\n\x1a", {{end, ""}}},
      {"\r\n7\r\n", {{ok, ""}, {ok, "7"}, {end, ""}}},
      {"\"open", {{ok, "open"}, {end, ""}}},
      {"ab\x1a" "cd", {{ok, "ab"}, {end, ""}}},  // 0x1A ends the file wherever it stands
      {"   ", {{ok, ""}, {end, ""}}},
      {"1,2", {{ok, "1"}, {ok, "2"}, {end, ""}}},
      {std::string(300, 'a') + "\r\nz", {{ok, std::string(255, 'a')}, {ok, "z"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Fields(c.content, static_cast<int>(c.fields.size())), c.fields) << c.content;
}

TEST(ConsoleFiles, OpeningFailures) {
  TestRig rig;
  rig.files.files["THERE.TXT"] = "1";
  std::string field;
  // Before an open, and again after each failed one below, no file is available to read or write.
  // The last failure comes from the disk itself, and THERE.TXT still holds its 1.
  EXPECT_EQ(rig.con.ReadField(field), FileError::FileNotOpen);
  EXPECT_EQ(rig.con.WriteLine("x"), FileError::FileNotOpen);
  EXPECT_EQ(rig.con.OpenForInput("a:there.txt"), FileError::BadFileName);
  EXPECT_EQ(rig.con.OpenForInput("gone.txt"), FileError::FileNotFound);
  EXPECT_EQ(rig.con.ReadField(field), FileError::FileNotOpen);
  EXPECT_EQ(rig.con.OpenForOutput("../there.txt"), FileError::BadFileName);
  EXPECT_EQ(rig.con.WriteLine("x"), FileError::FileNotOpen);
  rig.files.failAt = FailAt::Begin;
  EXPECT_EQ(rig.con.OpenForOutput("there.txt"), FileError::Disk);
  EXPECT_EQ(rig.con.WriteLine("x"), FileError::FileNotOpen);
  EXPECT_EQ(rig.files.files.size(), 1u);
  EXPECT_EQ(rig.files.files["THERE.TXT"], "1");
}

TEST(ConsoleFiles, OutputIsWholeRecordsAndAppearsOnlyWhenClosed) {
  struct Case { std::vector<std::string> lines; std::size_t size; };
  // Sizes are whole multiples of 128, with CR LF counted: 126 + 2 fills one record exactly, 127 +
  // 2 = 129 needs a second, and no lines at all leave an empty file.
  for (const Case& c : {Case{{"a", "b"}, 128}, Case{{std::string(126, 'x')}, 128}, Case{{std::string(127, 'x')}, 256},
                        Case{{}, 0}}) {
    TestRig rig;
    rig.files.files["OUT.TXT"] = "old";
    ASSERT_EQ(rig.con.OpenForOutput("out.txt"), FileError::None);
    std::string expected;
    for (const std::string& line : c.lines) {
      EXPECT_EQ(rig.con.WriteLine(line), FileError::None);
      expected += line + "\r\n";
    }
    EXPECT_EQ(rig.files.files["OUT.TXT"], "old");
    EXPECT_EQ(rig.con.CloseFiles(), FileError::None);
    expected.resize(c.size, '\x1a');
    EXPECT_EQ(rig.files.files["OUT.TXT"], expected);
  }
  TestRig full;
  full.files.files["OUT.TXT"] = "old";
  full.files.failAt = FailAt::Commit;
  ASSERT_EQ(full.con.OpenForOutput("out.txt"), FileError::None);
  full.con.WriteLine("new");
  EXPECT_EQ(full.con.CloseFiles(), FileError::DiskFull);
  EXPECT_EQ(full.files.files["OUT.TXT"], "old");
}

TEST(IoErrorReport, NamesTheFailureAtTheCursorAndWaitsForCOrS) {
  struct Case { FileError error; const char* text; };
  for (Case c : {Case{FileError::EndOfFile, "End of File Error"}, {FileError::DiskFull, "Disk Full Error"},
                 {FileError::FileNotFound, "File Not Found Error"}, {FileError::FileNotOpen, "File Not Open Error"},
                 {FileError::BadFileName, "Bad File Name Error"}, {FileError::Disk, "Disk Error"}}) {
    TestRig rig;
    rig.con.SetCursor(5, 10);
    // Four keys that must be passed over, then the c that lets the report return. Had an earlier
    // one been accepted, keys would be left over.
    for (Key key : {Key('x'), keys::Enter, keys::Esc, ExtendedKey('.'), Key('c')}) rig.keys.Press(key);
    rig.con.IoErrorReport(c.error);
    std::string text = c.text;
    EXPECT_EQ(rig.Text(5, 10, static_cast<int>(text.size()) + 1), text + " ");
    EXPECT_EQ(rig.Text(6, 1, 19), "(C)ont. or (S)top? ");
    EXPECT_EQ(rig.con.state().cursorRow, 7);
    EXPECT_EQ(rig.con.state().cursorColumn, 1);
    EXPECT_EQ(rig.keys.Remaining(), 0u);
  }
}

TEST(IoErrorReport, SEndsTheProgramAndDropsAnUnfinishedFile) {
  for (const Key stop : {Key('S'), Key('s')}) {
    TestRig rig;
    rig.files.files["OUT.TXT"] = "old";
    ASSERT_EQ(rig.con.OpenForOutput("out.txt"), FileError::None);
    rig.con.WriteLine("new");
    rig.keys.Press(stop);
    try {
      rig.con.IoErrorReport(FileError::Disk);
      ADD_FAILURE() << "the report returned";
    } catch (const ProgramEnd& end) {
      EXPECT_NE(end.status, 0);
    }
    // Nothing is left open after the stop, so this close has no output to put in place and the old
    // content stays.
    EXPECT_EQ(rig.con.CloseFiles(), FileError::None);
    EXPECT_EQ(rig.files.files["OUT.TXT"], "old");
  }
}

}  // namespace
}  // namespace zelvaro
