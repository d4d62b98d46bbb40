// The ASCII stand-ins of the CP437 glyphs, for a terminal that is not UTF-8.
#include <gtest/gtest.h>

#include "terminal/glyphs.h"

namespace velt {
namespace {

TEST(Glyphs, AsciiStandInsArePrintableAndFramesLookLikeFrames) {
  for (int code = 0; code < 256; ++code) {
    const char ch = Cp437Ascii(static_cast<unsigned char>(code));
    EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "code " << code;
    if (code >= 0x20 && code < 0x7F) {
      EXPECT_EQ(ch, code);
    }
  }
  const struct {
    int code;
    char ch;
  } frames[] = {
      {0xDA, '+'}, {0xBF, '+'}, {0xC0, '+'}, {0xD9, '+'}, {0xC4, '-'}, {0xB3, '|'}, {0xC9, '+'}, {0xCD, '='},
      {0xBA, '|'}, {0xC5, '+'}, {0xDB, '#'}, {0xB1, '#'}, {0x82, 'e'}, {0xFF, ' '}, {0x00, ' '},
  };
  for (const auto& f : frames) EXPECT_EQ(Cp437Ascii(static_cast<unsigned char>(f.code)), f.ch) << "code " << f.code;
}

}  // namespace
}  // namespace velt
