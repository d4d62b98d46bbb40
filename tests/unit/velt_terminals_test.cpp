// The real velt on the terminals users bring, each a pseudo-terminal
// driven as a user would drive it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty_program.h"
#include "harness/temp_folder.h"
#include "velt_on_a_pty.h"

namespace velt {
namespace {

using test::ChildOptions;
using test::ChildResult;
using test::kBell;
using test::kMainScreen;
using test::OnAUsualTerminal;
using test::Pty;
using test::PtyProgram;
using test::QuitFromTheMainBar;
using test::TempFolder;

// A character the PC had no code for is a key the main bar does not use:
// the short tone, once, and nothing else.
TEST(VeltTerminals, ACharacterWithoutAPcCodeGetsTheShortToneOnTheMainBar) {
  TempFolder folder;
  Pty pty;
  ASSERT_TRUE(pty.ok() && pty.SetSize(80, 25));
  PtyProgram velt(pty, {VELT_BINARY}, OnAUsualTerminal(folder.path()));
  ASSERT_TRUE(velt.WaitFor(kMainScreen)) << velt.written();
  for (const std::string_view typed : {"\xc3\xb8" /* Alt+x as 8-bit meta */, "\xe2\x82\xac" /* euro */}) {
    SCOPED_TRACE(std::string(typed));
    velt.Type(typed);
    ASSERT_TRUE(velt.WaitFor(kBell)) << "no tone";
    velt.Settle(100);
    EXPECT_EQ(velt.SinceMark().find(kBell), std::string_view::npos) << "more than one tone";
  }
  QuitFromTheMainBar(velt);
}

// As `setsid velt` runs it: no controlling terminal, standard input and
// output the terminal.  VELT runs there, and so do the outside programs it
// starts (the viewer, through vcmd); a resize, which no SIGWINCH tells of,
// is still seen.
TEST(VeltTerminals, WithoutAControllingTerminalStandardInputAndOutputAreTheTerminal) {
  TempFolder folder;
  folder.Write("WIRDAT", "record-one\nrecord-two\n");
  Pty pty;
  ASSERT_TRUE(pty.ok() && pty.SetSize(80, 25));
  ChildOptions options = OnAUsualTerminal(folder.path(), {"COMSPEC="});
  options.terminal_not_controlling = true;
  options.stdout_on_terminal = true;
  PtyProgram velt(pty, {VELT_BINARY}, options);
  ASSERT_TRUE(velt.WaitFor(kMainScreen)) << velt.written();
  velt.Type("d");
  ASSERT_TRUE(velt.WaitFor("Invoked"));
  velt.Type(" ");
  ASSERT_TRUE(velt.WaitFor("record-two")) << "the viewer did not show the file: " << velt.written();
  velt.Type("x");
  ASSERT_TRUE(velt.WaitFor(kMainScreen));
  ASSERT_TRUE(velt.Resize(70, 20));
  ASSERT_TRUE(velt.WaitFor("this one is 70 x 20")) << "the resize was not seen";
  ASSERT_TRUE(velt.Resize(80, 25));
  ASSERT_TRUE(velt.WaitFor(kMainScreen));
  QuitFromTheMainBar(velt);
}

// Standard input a terminal and standard output a file: refused, saying
// why, with nothing written to either.
TEST(VeltTerminals, WithoutAControllingTerminalAFileForOutputIsRefused) {
  TempFolder folder;
  Pty pty;
  ASSERT_TRUE(pty.ok() && pty.SetSize(80, 25));
  ChildOptions options = OnAUsualTerminal(folder.path());
  options.terminal = pty.slave();
  options.terminal_not_controlling = true;
  const ChildResult result = test::RunChild({VELT_BINARY}, options);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, std::string("velt: no terminal: cannot open /dev/tty (") + std::strerror(ENXIO) +
                            "), and standard output is not a terminal\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(pty.ReadWritten(), "") << "written to the terminal";
}

}  // namespace
}  // namespace velt
