// The real ed on a terminal of its own and a file of records: the ruler,
// F8's note, the question before a save of a changed record that breaks
// the file's shape; and --records and --no-records, which decide for any
// file whatever its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/pty.h"
#include "harness/pty_program.h"
#include "harness/pty_screen.h"
#include "harness/temp_folder.h"

namespace velt::ed {
namespace {

constexpr int kShownWithin = 10000;  // ms: long enough on a loaded machine
const std::string kF8 = "\x1b[19~", kCtrlS = "\x13", kCtrlHome = "\x1b[1;5H", kIns = "\x1b[2~", kF3 = "\x1bOR";

// ed on an 80 x 25 pty of its own, its screen read cell by cell.
struct EdOnPty : test::ProgramOnScreen {
  EdOnPty(std::vector<std::string> args, const std::string& folder) : ProgramOnScreen(Argv(args), folder) {}
  static std::vector<std::string> Argv(std::vector<std::string> args) {
    args.insert(args.begin(), ED_BINARY);
    return args;
  }
  bool Shows(const std::string& text) { return screen.Shows(text, kShownWithin); }
  std::string Screen() const { return screen.Text(); }
  test::ChildResult End() { return program.End(); }
};

// Five records at the fields' columns; the second and the fourth share a name.
const std::string kRecords =
    "Moore, Linda             Dev-Ring                8761  048         Shipping\n"
    "Perez, David             Eng_Ring1               3870  784         R&D\n"
    "HNguyen                  hq_backbone             0014  192         Accounting\n"
    "Perez, David             Ops-LAN                 0093  356         Sales\n"
    "WDavis                   Branch_07               0093  356         Engineering\n";

TEST(EdRecordsOnATerminal, F8NamesThePairAndASaveAsksAboutAChangedRecordThatBreaksTheShape) {
  test::TempFolder folder;
  folder.Write("WIRDAT", kRecords);
  EdOnPty ed({"WIRDAT"}, folder.path());
  ASSERT_TRUE(ed.pty.ok()) << "no pseudo-terminal";
  ASSERT_TRUE(ed.Shows("User name+")) << "the ruler:\n" << ed.Screen();
  ed.program.Type(kF8);
  EXPECT_TRUE(ed.Shows("Line 2, 1 of 2 breaking the shape: user name also on line 4")) << ed.Screen();
  // The third record's name typed over the first's: a pair the file did not have.
  ed.program.Type(kCtrlHome + kIns + "HNguyen     " + kCtrlS);
  EXPECT_TRUE(ed.Shows("1 changed record breaks the file's shape:")) << ed.Screen();
  ed.program.Type("n");
  EXPECT_TRUE(ed.Shows("Not saved; F8 steps to the records")) << ed.Screen();
  EXPECT_EQ(folder.Read("WIRDAT"), kRecords);
  ed.program.Type(kF3 + "q" + "y");
  EXPECT_EQ(ed.End().status, 0);
  EXPECT_EQ(folder.Read("WIRDAT"), kRecords);
}

TEST(EdRecordsOnATerminal, TheCommandLineDecidesForAnyFile) {
  test::TempFolder folder;
  folder.Write("notes", kRecords);
  EdOnPty records({"--records", "notes"}, folder.path());
  ASSERT_TRUE(records.pty.ok()) << "no pseudo-terminal";
  ASSERT_TRUE(records.Shows("User name+")) << records.Screen();
  records.program.Type("\t" + kCtrlS);  // Tab goes to the network: nothing typed
  EXPECT_TRUE(records.Shows("Nothing to save")) << records.Screen();
  records.program.Type(kF3 + "e");
  EXPECT_EQ(records.End().status, 0);

  folder.Write("WIRDAT", kRecords);
  EdOnPty plain({"--no-records", "WIRDAT"}, folder.path());
  ASSERT_TRUE(plain.Shows("Moore, Linda")) << plain.Screen();
  EXPECT_EQ(plain.Screen().find("User name+"), std::string::npos) << "no ruler:\n" << plain.Screen();
  EXPECT_EQ(plain.Screen().find("F6 Ruler"), std::string::npos) << plain.Screen();
  plain.program.Type("\t" + kF3 + "e");  // Tab types a tab
  EXPECT_EQ(plain.End().status, 0);
  EXPECT_EQ(folder.Read("WIRDAT"), "\t" + kRecords);
}

}  // namespace
}  // namespace velt::ed
