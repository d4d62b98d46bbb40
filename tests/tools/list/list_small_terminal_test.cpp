// The real list on a terminal smaller than its screen: asked once to grow,
// the notice meanwhile, its keys answered there, and Q leaving as X does.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "harness/pty_program.h"
#include "harness/temp_folder.h"

namespace velt::list {
namespace {

using test::ChildResult;
using test::OnAUsualTerminal;
using test::Pty;
using test::PtyProgram;

TEST(ListSmallTerminal, TheNoticeAnswersKeysAndQLeaves) {
  velt::test::TempFolder folder;
  std::string lines;
  for (int n = 1; n <= 60; ++n) lines += "line-" + std::to_string(n) + "\n";
  folder.Write("WIRDAT", lines);
  Pty pty;
  ASSERT_TRUE(pty.ok() && pty.SetSize(80, 24));
  PtyProgram list(pty, {LIST_BINARY, "WIRDAT"}, OnAUsualTerminal(folder.path()));
  ASSERT_TRUE(list.WaitFor("\x1b[8;25;80t"));
  ASSERT_TRUE(list.WaitFor("Q leaves; make the window larger to go on")) << list.written();
  list.Type("\x1b[6~");  // PgDn, were it kept for later
  ASSERT_TRUE(list.WaitFor("\a"));
  ASSERT_TRUE(list.Resize(80, 25));
  ASSERT_TRUE(list.WaitFor("lines 1-")) << "not the first page";
  ASSERT_TRUE(list.Resize(80, 20));
  ASSERT_TRUE(list.WaitFor("this one is 80 x 20."));
  list.Type("q");
  const ChildResult ended = list.End();
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_EQ(ended.err, "");
  EXPECT_EQ(list.written().find("lines 2"), std::string::npos) << "PgDn typed at the notice paged";
}

}  // namespace
}  // namespace velt::list
