#pragma once
// What the tests of the real velt on a pseudo-terminal share.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "harness/pty_program.h"

namespace velt::test {

// The hint's last word: the blanks between its words may be the cleared
// terminal's own, and so never sent.
inline constexpr std::string_view kMainScreen = "sub-levels.";
inline constexpr std::string_view kBell = "\a";
inline constexpr std::string_view kBanner = "<< Normal Termination - VELT v1.25";
inline constexpr std::string_view kSizeRequest = "\x1b[8;25;80t";

// Q at the main bar, then Y: the banner, and status 0.
inline void QuitFromTheMainBar(test::PtyProgram& velt) {
  velt.Type("q");
  ASSERT_TRUE(velt.WaitFor("Terminate"));
  velt.Type("y");
  const test::ChildResult ended = velt.End();
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_NE(velt.written().find(kBanner), std::string::npos);
}

}  // namespace velt::test
