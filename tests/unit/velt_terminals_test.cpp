// The real velt on the terminals users bring, each a pseudo-terminal
// driven as a user would drive it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty_program.h"
#include "harness/temp_folder.h"

namespace velt {
namespace {

using testing::ChildOptions;
using testing::ChildResult;
using testing::Pty;
using testing::PtyProgram;
using test::TempFolder;

constexpr std::string_view kMainScreen = "Press F1 for HELP";
constexpr std::string_view kBell = "\a";

ChildOptions InFolder(const TempFolder& folder, std::vector<std::string> env = {}) {
  ChildOptions options;
  options.folder = folder.path();
  options.env = {"TERM=xterm", "LANG=C.UTF-8", "COMSPEC=/bin/true"};
  options.env.insert(options.env.end(), env.begin(), env.end());
  return options;
}

// Q at the main bar, then Y: the banner, and status 0.
void QuitFromTheMainBar(PtyProgram& velt) {
  velt.Type("q");
  ASSERT_TRUE(velt.WaitFor("Terminate"));
  velt.Type("y");
  const ChildResult ended = velt.End();
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_NE(velt.written().find("<< Normal Termination - VELT v1.25"), std::string::npos);
}

// A character the PC had no code for is a key the main bar does not use:
// the short tone, once, and nothing else.
TEST(VeltTerminals, ACharacterWithoutAPcCodeGetsTheShortToneOnTheMainBar) {
  TempFolder folder;
  Pty pty;
  ASSERT_TRUE(pty.ok() && pty.set_size(80, 25));
  PtyProgram velt(pty, {VELT_BINARY}, InFolder(folder));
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

}  // namespace
}  // namespace velt
