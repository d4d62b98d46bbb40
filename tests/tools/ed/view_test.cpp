// A file opened to be viewed (ed --view, -R): every key that would change
// the text rings and says why, saving is refused, and the keys that only
// look work as ever; row 1 says VIEW.
#include <gtest/gtest.h>

#include <ostream>

#include "ed_harness.h"
#include "harness/golden_screen.h"

namespace velt::ed::test {
namespace {

// The fifth argument is what opens the text for viewing, and the tests in this file that need no
// real file get their editor here. The text is read as PC text, where é has a code, so the
// Utf8Character case below is refused because of the viewing and not because the character is
// lacking.
InMemory Viewing(std::string bytes) { return InMemory(std::move(bytes), true, tools::Encoding::PcText, false, true); }

const std::string kRefused = "View only: nothing in the file can be changed here";
const std::string kText = "ann\nbob\ncarol\n";

// Both suites below use this type. The note on the cursor holds for ViewOnly; ViewOnlySaving
// presses the keys as soon as the file is open.
struct RefusedCase {
  const char* name;
  Inputs keys;  // after the cursor went to line 2, column 2
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// The cases run as Keys/ViewOnly, while the plain tests named ViewOnly form a suite of their own
// without this fixture, so a filter on ViewOnly.* misses the cases.
class ViewOnly : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ViewOnly, AKeyThatWouldChangeTheTextRingsAndSaysWhy) {
  const RefusedCase& c = GetParam();
  InMemory ed = Viewing(kText);
  // The two moves must be silent, since exactly one tone is expected in all. The same goes for
  // keys that only prepare a case, such as the Ctrl-C before Ctrl-P or the selecting before
  // Ctrl-K.
  ed.Keys(Inputs{key::Down, key::Right} + c.keys);
  EXPECT_EQ(ed.Bytes(), kText);
  EXPECT_FALSE(ed.doc.changed);
  EXPECT_EQ(ed.speaker.ShortTones(), 1);
  EXPECT_EQ(ed.editor.Message(), kRefused);
  // Lines and columns count from 0 here, so 1 and 1 are where Down and Right left the cursor;
  // Shift-Down and Shift-Up in the selection case cancel out.
  EXPECT_EQ(ed.editor.Line(), 1u);
  EXPECT_EQ(ed.editor.Column(), 1u);
  EXPECT_EQ(ed.windows.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ViewOnly,
                         ::testing::Values(RefusedCase{"ACharacter", {"x"}}, RefusedCase{"ABlank", {" "}},
                                           RefusedCase{"ATab", {"\t"}}, RefusedCase{"Enter", {key::Enter}},
                                           RefusedCase{"Backspace", {key::Backspace}}, RefusedCase{"Del", {key::Del}},
                                           RefusedCase{"Ins", {key::Ins}}, RefusedCase{"CtrlY", {key::CtrlY}},
                                           RefusedCase{"CtrlD", {key::CtrlD}}, RefusedCase{"CtrlU", {key::CtrlU}},
                                           RefusedCase{"CtrlR", {key::CtrlR}}, RefusedCase{"CtrlK", {key::CtrlK}},
                                           RefusedCase{"CtrlKOnASelection", {key::ShiftDown, key::ShiftUp, key::CtrlK}},
                                           RefusedCase{"CtrlP", {key::CtrlC, key::CtrlP}},
                                           RefusedCase{"CtrlBackslash", {key::CtrlBackslash}},
                                           RefusedCase{"F4", {key::F4}}, RefusedCase{"APaste", {Paste("typed")}},
                                           RefusedCase{"Utf8Character", {"\xc3\xa9"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Looking, finding, going to a line and copying all work.
TEST(ViewOnly, TheKeysThatLookWork) {
  InMemory ed = Viewing(Numbered(100));
  ed.Keys(Join({{key::CtrlF}, Keys("line 50"), {key::Enter}}));
  EXPECT_EQ(ed.editor.Line(), 49u);
  // The number typed counts from 1 and Line() from 0, so 80 gives 79.
  ed.Keys(Join({{key::CtrlG}, Keys("80"), {key::Enter, key::CtrlC}}));
  EXPECT_EQ(ed.editor.Line(), 79u);
  EXPECT_EQ(ed.editor.Clipboard().size(), 1u);
  ed.Keys({key::CtrlEnd, key::PgUp, key::F1, key::Esc, key::CtrlB, key::Enter});
  EXPECT_EQ(ed.editor.Line(), 49u);
  EXPECT_EQ(ed.speaker.tones.size(), 0u);
  EXPECT_FALSE(ed.doc.changed);
}

TEST(ViewOnly, RowOneSaysViewAndRow25TheKeysThatLook) {
  InMemory ed = Viewing(kText);
  ed.Keys({});
  EXPECT_SCREEN(ed.Last().video,
                {.area = {kStatusRow, 1, 1, 80},
                 .text = " WIRDAT                  Unchanged  Line 1       Col 1     VIEW User name 1-24"});
  EXPECT_SCREEN(ed.Last().video, {.area = {kKeyRow, 1, 1, 80},
                                  .text = " VIEW ONLY  F1 Help  F3 Quit  ^F Find  ^B Back  ^N Next  ^G Line  ^C Copy"});
}

class ViewOnlySaving : public ::testing::TestWithParam<RefusedCase> {};

// Every way of saving saves nothing and stays, with a tone and a note; F3
// then Q leaves; the file is as it was and nothing is made beside it.
TEST_P(ViewOnlySaving, IsRefused) {
  const RefusedCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, kText);
  Harness h;
  EXPECT_TRUE(h.RunFile(path, c.keys + Inputs{key::Down, key::F3, "Q"}, true));
  EXPECT_EQ(h.status, 0);
  // There is one wait before each key and none after Q, which ends the run. Counting from the end
  // suits cases of one key or two: Ctrl-S makes 4 waits and gives 1, F3 with E makes 5 and gives
  // 2.
  const std::size_t refused = h.waits.size() - 3;  // the wait before Down
  EXPECT_EQ(Row(h.waits[refused].video, kKeyRow).substr(0, 44), " View only: the file is not saved from here ");
  EXPECT_EQ(h.speaker.ShortTones(), 1);
  EXPECT_EQ(ReadFile(path), kText);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
}

INSTANTIATE_TEST_SUITE_P(Keys, ViewOnlySaving,
                         ::testing::Values(RefusedCase{"F3ThenE", {key::F3, "E"}}, RefusedCase{"CtrlS", {key::CtrlS}},
                                           RefusedCase{"F2", {key::F2}}, RefusedCase{"F12", {key::F12}},
                                           RefusedCase{"CtrlO", {key::CtrlO}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Viewing needs a file that exists: the run ends with status 1 after the message, and the folder
// must stay empty.
TEST(ViewOnly, AFileThatIsNotThereIsNotViewed) {
  TempFolder folder;
  Harness h;
  EXPECT_TRUE(h.RunFile(folder.Path("WIRDAT"), {"x"}, true));
  EXPECT_EQ(h.status, 1);
  EXPECT_EQ(h.error, "there is no such file");
  EXPECT_NE(Row(h.waits[0].video, 11).find("Cannot view " + folder.Path("WIRDAT")), std::string::npos);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace velt::ed::test
