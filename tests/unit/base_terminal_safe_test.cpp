// Names on the terminal: control characters as '?', every other byte kept.
#include "base/terminal_safe.h"

#include <gtest/gtest.h>

#include <string>

namespace velt {
namespace {

TEST(TerminalSafe, ShowsControlsAsQuestionMarksAndKeepsTheRest) {
  struct Case {
    std::string name, shown;
  };
  // Two literals are split after \x9b, as a hex escape would otherwise swallow the 2 of "2J". C2
  // 9B is one control in UTF-8 and gives a single '?', while C2 A0 stays; of the cut E2 82 just
  // the 82 is replaced.
  const Case cases[] = {
      {"WIRDAT-U", "WIRDAT-U"},
      {"WIRDAT\033[31mRED", "WIRDAT?[31mRED"},
      {"A\nB\rC\tD\x7f", "A?B?C?D?"},
      {std::string("A\0B", 3), "A?B"},
      {"M\xc3\xbcller \xe2\x82\xac \xc4\x81 \xf0\x9f\x98\x80", "M\xc3\xbcller \xe2\x82\xac \xc4\x81 \xf0\x9f\x98\x80"},
      {"CSI \xc2\x9b"
       "2J \xc2\x85 \xc2\xa0",
       "CSI ?2J ? \xc2\xa0"},
      {"8-bit \x9b"
       "2J \x85 latin \xe9 cut \xe2\x82",
       "8-bit ?2J ? latin \xe9 cut \xe2?"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalSafe(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace velt
