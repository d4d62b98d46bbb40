// PC attributes on a terminal without colours: the looks against the PC
// monochrome table, the highlights kept in sight, and the SGR sent.
#include "terminal/monochrome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "harness/monochrome_screen.h"
#include "harness/pc_monochrome.h"
#include "screen/video.h"
#include "terminal/renderer.h"

namespace velt {
namespace {

using test::LookName;

// Pads to two digits, so 7 reads "07". The buffer holds seven digits and the final null: ample for
// an attribute byte, while -1 would be cut short.
std::string Hex(int attr) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", attr);
  return text;
}

TEST(Monochrome, EveryAttributeLooksAsThePcMonochromeTableSays) {
  // Comparing the names of the looks makes a failure print words.
  for (const test::PcMonochromeRow& row : test::PcMonochromeTable())
    EXPECT_EQ(LookName(MonochromeLookOf(row.attr)), LookName(row.look)) << "attribute " << Hex(row.attr);
}

// The highlight of each screen against what stands around it.
TEST(Monochrome, EveryHighlightStaysInSight) {
  const struct {
    const char* what;
    int highlight, plain;
  } pairs[] = {
      {"a bar's current item against the others", MakeAttr(14, 5), MakeAttr(14, 1)},
      {"a hot letter against the rest of its item", MakeAttr(11, 1), MakeAttr(14, 1)},
      {"a hot letter against the current item", MakeAttr(11, 1), MakeAttr(14, 5)},
      {"list's find against the text", MakeAttr(14, 5), MakeAttr(7, 0)},
      {"list's hot keys against its keys", MakeAttr(11, 1), MakeAttr(14, 1)},
      {"ed's status line against the text", MakeAttr(0, 3), MakeAttr(15, 1)},
      {"ed's marked lines against the text", MakeAttr(1, 7), MakeAttr(15, 1)},
  };
  for (const auto& p : pairs) {
    // Different attributes can share one look, as 0x1E and 0x1F do in the next test, so it is the
    // looks that must differ and not the numbers.
    EXPECT_NE(MonochromeLookOf(p.highlight), MonochromeLookOf(p.plain)) << p.what;
    // A blank highlight would differ from the plain text and pass the check above, yet show
    // nothing.
    EXPECT_FALSE(MonochromeLookOf(p.highlight).blank) << p.what;
  }
}

TEST(Monochrome, SgrSendsTheWholeLookAndOnlyWhenItChanges) {
  const struct {
    // A from of -1 means that no attribute is in force yet, so even the normal 0x07 is sent. Each
    // sequence that is sent starts with 0, which clears the old look: going from 0x1B to 0x1E
    // drops the underline by reset and sets bold again.
    int from, to;
    const char* sgr;
  } cases[] = {
      {-1, 0x07, "\x1b[0m"},     {-1, 0x5E, "\x1b[0;1;7m"}, {0x1E, 0x1B, "\x1b[0;1;4m"},
      {0x1B, 0x1E, "\x1b[0;1m"}, {0x07, 0x00, "\x1b[0;8m"}, {-1, 0x8F, "\x1b[0;1;5m"},
      {0x1E, 0x1F, ""},          {0x5E, 0x5F, ""},          {0x07, 0x17, ""},  // the same looks
      {0x3F, 0x30, "\x1b[0;7m"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendMonochromeSgr(out, c.from, c.to);
    EXPECT_EQ(out, c.sgr) << "from " << c.from << " to " << Hex(c.to);
  }
}

// No colour reaches a terminal without colours, 24-bit or not; the cells
// are the colour screen's.
TEST(Monochrome, TheRendererSendsLooksAndNeverAColour) {
  // Monochrome has to win over truecolor, so both settings must give the same looks.
  for (bool truecolor : {false, true}) {
    Video video;
    // White on blue has the normal look, so the cell at 10, 10, which nothing later overwrites, is
    // expected to be normal.
    video.QFILL(1, 1, 25, 80, ' ', MakeAttr(7, 1));
    video.QPRINT(2, 6, " Options ", MakeAttr(14, 5));
    video.QPRINT(2, 20, " D", MakeAttr(11, 1));
    video.QPRINT(2, 22, "isplay ", MakeAttr(14, 1));
    video.QFILL(5, 3, 2, 2, ' ', MakeAttr(0, 0));
    Renderer renderer({.utf8 = true, .truecolor = truecolor, .monochrome = true});
    test::MonochromeScreen screen;
    screen.Apply(renderer.Render(video.TakeFrame()));
    SCOPED_TRACE(truecolor ? "truecolor" : "16 colours");
    EXPECT_EQ(screen.complaints(), "");
    // The text starts at column 6 with a space, which puts the O at 7. In the same way the D
    // stands at 21, after the space at 20, and the rest of its word begins at 22.
    EXPECT_EQ(screen.At(2, 7).glyph, "O");
    EXPECT_EQ(LookName(screen.At(2, 7).look), "bold reverse");
    EXPECT_EQ(LookName(screen.At(2, 21).look), "bold underline");
    EXPECT_EQ(LookName(screen.At(2, 22).look), "bold");
    EXPECT_EQ(LookName(screen.At(5, 3).look), "blank");
    EXPECT_EQ(LookName(screen.At(10, 10).look), "normal");
  }
}

}  // namespace
}  // namespace velt
