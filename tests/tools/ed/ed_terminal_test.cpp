// The real ed on a pseudo-terminal.  One smaller than its screen is asked
// once to grow, with the notice meanwhile; Q there leaves as the file
// menu's Q does, but without its question, so unsaved changes go to
// NAME.save, not lost.  And the text cursor goes while a window stands
// over the text, and comes back after it and before the end.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <string_view>

#include "harness/pty_program.h"
#include "harness/temp_folder.h"

namespace velt::ed {
namespace {

using test::ChildResult;
using test::OnAUsualTerminal;
using test::Pty;
using test::PtyProgram;

constexpr std::string_view kNoticeLine = "Q leaves; make the window larger to go on";

TEST(EdSmallTerminal, AtStartTheTerminalIsAskedToGrowAndTheNoticeStands) {
  velt::test::TempFolder folder;
  folder.Write("WIRDAT", "a record\n");
  Pty pty;
  ASSERT_TRUE(pty.ok() && pty.SetSize(80, 24));
  PtyProgram ed(pty, {ED_BINARY, "WIRDAT"}, OnAUsualTerminal(folder.path()));
  ASSERT_TRUE(ed.WaitFor("\x1b[8;25;80t"));
  ASSERT_TRUE(ed.WaitFor(kNoticeLine)) << ed.written();
  ed.Type("x");  // typed into the text, were it kept for later
  ASSERT_TRUE(ed.WaitFor("\a"));
  ASSERT_TRUE(ed.Resize(80, 25));
  ASSERT_TRUE(ed.WaitFor("Unchanged")) << "the text was changed by a key typed at the notice";
  ed.Type("\x1b[21~");  // F10 is no key of ed's own, but leaves at the notice only
  ASSERT_TRUE(ed.WaitFor("\a"));
  ASSERT_TRUE(ed.Resize(70, 20));
  ASSERT_TRUE(ed.WaitFor(kNoticeLine));
  ed.Type("q");
  const ChildResult ended = ed.End();
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_EQ(ended.err, "");
  EXPECT_EQ(folder.Read("WIRDAT"), "a record\n");
  EXPECT_EQ(folder.Read("WIRDAT.save"), "") << "unchanged text kept aside";
}

TEST(EdSmallTerminal, QAtTheNoticeKeepsUnsavedChangesAside) {
  velt::test::TempFolder folder;
  folder.Write("WIRDAT", "a record\n");
  Pty pty;
  ASSERT_TRUE(pty.ok() && pty.SetSize(80, 25));
  PtyProgram ed(pty, {ED_BINARY, "WIRDAT"}, OnAUsualTerminal(folder.path()));
  ASSERT_TRUE(ed.WaitFor("Unchanged"));
  ed.Type("new ");
  ASSERT_TRUE(ed.WaitFor("Changed"));
  ed.Settle(300);  // the rest of it typed too
  ASSERT_TRUE(ed.Resize(70, 20));
  ASSERT_TRUE(ed.WaitFor(kNoticeLine));
  ed.Type("Q");
  const ChildResult ended = ed.End();
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_EQ(ended.err, "ed: left unsaved at the notice of a small terminal; the unsaved text is in " +
                           std::string("WIRDAT.save\n"));
  EXPECT_EQ(folder.Read("WIRDAT"), "a record\n") << "the file itself was written";
  EXPECT_EQ(folder.Read("WIRDAT.save"), "new a record\n");
}

TEST(EdTerminal, TheTextCursorGoesUnderTheFileMenuAndComesBack) {
  velt::test::TempFolder folder;
  folder.Write("WIRDAT", "a record\n");
  Pty pty;
  ASSERT_TRUE(pty.ok() && pty.SetSize(80, 25));
  PtyProgram ed(pty, {ED_BINARY, "WIRDAT"}, OnAUsualTerminal(folder.path()));
  ASSERT_TRUE(ed.WaitFor("Unchanged"));
  EXPECT_EQ(ed.written().find("\x1b[?25l"), std::string::npos) << "hidden over the text";
  ed.Type("\x1bOR");  // F3
  ASSERT_TRUE(ed.WaitFor("\x1b[?25l")) << "shown under the menu";
  ASSERT_TRUE(ed.WaitFor("Menu"));
  ed.Type("\x1b");
  ASSERT_TRUE(ed.WaitFor("\x1b[?25h")) << "not shown again after the menu";
  ed.Type("\x1bOR");
  ASSERT_TRUE(ed.WaitFor("\x1b[?25l"));
  ASSERT_TRUE(ed.WaitFor("Menu"));
  // Ended from outside with the menu open: the shell gets its cursor back.
  ASSERT_EQ(::kill(ed.pid(), SIGTERM), 0);
  ed.End();
  EXPECT_NE(ed.SinceMark().find("\x1b[?25h"), std::string_view::npos) << "the cursor left hidden";
}

}  // namespace
}  // namespace velt::ed
