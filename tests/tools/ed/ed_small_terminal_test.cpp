// The real ed on a terminal smaller than its screen: asked once to grow,
// the notice meanwhile; Q there leaves as the file menu's Q does, but
// without its question, so unsaved changes go to NAME.save, not lost.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velt::ed
