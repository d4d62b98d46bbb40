// ed's text cursor stands in the text: while a window stands over it (F1's
// help, F3's menu, the question before unsaved changes are lost) it is not
// shown, and once the window goes it is there again.
#include <gtest/gtest.h>

#include "ed_harness.h"
#include "harness/temp_folder.h"

namespace velt::ed::test {
namespace {

using velt::test::TempFolder;

TEST(CursorUnderWindows, HiddenWhileAWindowStandsOverTheTextShownAfter) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "a record\n");
  Harness h;
  // The help and away, the menu and back, a change, the menu's Q and its
  // question answered no, then one more key at the text.
  EXPECT_FALSE(h.RunFile(path, {key::F1, "x", key::F3, key::Esc, "n", key::F3, "Q", "N", key::Right}));
  ASSERT_EQ(h.waits.size(), 10u);
  int withWindow = 0;
  for (std::size_t i = 0; i < h.waits.size(); ++i) {
    const Snapshot& at = h.waits[i];
    EXPECT_EQ(at.video.CursorShown(), at.windows == 0) << "before key " << i << ", " << at.windows << " windows";
    withWindow += at.windows > 0 ? 1 : 0;
  }
  EXPECT_EQ(withWindow, 4) << "the help, the menu twice and the question";
}

}  // namespace
}  // namespace velt::ed::test
