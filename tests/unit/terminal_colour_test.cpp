// PC colours to ANSI: the red/blue swap, bright colours, blink, 24-bit.
#include <gtest/gtest.h>

#include <string>

#include "terminal/colour.h"
#include "terminal/terminal_traits.h"

namespace velt {
namespace {

// Checks how PC colours become terminal sequences and how DetectTraits reads the environment. A PC
// colour has blue in bit 0 and red in bit 2, ANSI the other way round, so 1 becomes 4 and 3
// becomes 6, while the bright bit stays: 9 becomes 12. The AppendSgr cases rest on this mapping.
// The traits tests hand DetectTraits a lookup function of their own, so the shell they run in has
// no say.
TEST(Colour, PcToAnsiSwapsRedAndBlue) {
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), ansi[pc]) << "PC colour " << pc;
}

// Each primary that is on gives 0xAA, and the bright bit adds 0x55 to all three. Colour 6 is the
// exception, with its green cut to 0x55; its bright form, 14, follows the rule again.
TEST(Colour, VgaPalette) {
  EXPECT_EQ(VgaColour(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(VgaColour(1), (Rgb{0, 0, 0xAA}));
  EXPECT_EQ(VgaColour(6), (Rgb{0xAA, 0x55, 0}));  // brown, not dark yellow
  EXPECT_EQ(VgaColour(7), (Rgb{0xAA, 0xAA, 0xAA}));
  EXPECT_EQ(VgaColour(8), (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(VgaColour(14), (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(VgaColour(15), (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST(Colour, SgrSendsOnlyWhatChanged) {
  // An attribute holds the foreground in bits 0 to 3, the background in bits 4 to 6 and blink in
  // bit 7. For 0x46 the foreground 6 is ANSI 3, hence 33, and the background 4 is ANSI 1, hence
  // 41. A from of -1 means nothing is known, so the sequence starts with a reset and states
  // everything.
  const struct {
    int from, to;
    bool truecolor;
    const char* sgr;
  } cases[] = {
      {-1, 0x1F, false, "\x1b[0;97;44m"},  // bright white on blue, from nothing known
      {-1, 0x07, false, "\x1b[0;37;40m"},
      {-1, 0x46, false, "\x1b[0;33;41m"},    // brown on red
      {-1, 0x8E, false, "\x1b[0;93;40;5m"},  // blinking yellow
      {0x1F, 0x1E, false, "\x1b[93m"},       // the foreground alone
      {0x1E, 0x5E, false, "\x1b[45m"},       // the background alone
      {0x0E, 0x8E, false, "\x1b[5m"},        // blink on
      {0x8E, 0x0E, false, "\x1b[25m"},       // blink off
      {0x4F, 0x4F, false, ""},
      {0x07, 0x09, false, "\x1b[94m"},  // light blue
      {-1, 0x61, true, "\x1b[0;38;2;0;0;170;48;2;170;85;0m"},
      {0x07, 0x06, true, "\x1b[38;2;170;85;0m"},
  };
  for (const auto& c : cases) {
    // AppendSgr adds to the string it is given, so each case starts with an empty one.
    std::string out;
    AppendSgr(out, c.from, c.to, c.truecolor);
    EXPECT_EQ(out, c.sgr) << "from " << c.from << " to " << c.to;
  }
}

TEST(TerminalTraits, LocaleAndColourFromTheEnvironment) {
  // A null pointer stands for a variable that is not set, as getenv would return it.
  struct Env {
    const char *lcAll, *lcCtype, *lang, *colorterm;
  };
  // The first of LC_ALL, LC_CTYPE and LANG that is set and not empty decides alone: with LC_CTYPE
  // at "POSIX", a UTF-8 LANG no longer counts. COLORTERM is matched without regard to case, and
  // "256color" is not 24-bit.
  const struct {
    Env env;
    bool utf8, truecolor;
  } cases[] = {
      {{nullptr, nullptr, "en_US.UTF-8", nullptr}, true, false},
      {{nullptr, nullptr, "de_DE.utf8", "truecolor"}, true, true},
      {{nullptr, nullptr, "C", "24bit"}, false, true},
      {{nullptr, nullptr, nullptr, nullptr}, false, false},
      {{"C", nullptr, "en_US.UTF-8", nullptr}, false, false},  // LC_ALL decides
      {{"", "C.UTF-8", "C", nullptr}, true, false},            // empty is unset
      {{nullptr, "POSIX", "en_US.UTF-8", "256color"}, false, false},
      {{nullptr, nullptr, "en_US.ISO-8859-1", "TrueColor"}, false, true},
  };
  for (const auto& c : cases) {
    const TerminalTraits t = DetectTraits([&](const char* name) -> const char* {
      const std::string n = name;
      if (n == "LC_ALL") return c.env.lcAll;
      if (n == "LC_CTYPE") return c.env.lcCtype;
      if (n == "LANG") return c.env.lang;
      if (n == "COLORTERM") return c.env.colorterm;
      // Each other variable that is asked for counts as unset.
      return nullptr;
    });
    EXPECT_EQ(t.utf8, c.utf8) << (c.env.lang ? c.env.lang : "-");
    EXPECT_EQ(t.truecolor, c.truecolor) << (c.env.colorterm ? c.env.colorterm : "-");
  }
}

// NO_COLOR set and not empty takes the colours away, whatever its value
// and whatever COLORTERM says; an empty one is no setting.
TEST(TerminalTraits, NoColorSetAndNotEmptyMeansMonochrome) {
  const struct {
    const char* value;
    bool monochrome;
  } cases[] = {
      {nullptr, false}, {"", false}, {"1", true}, {"0", true}, {"yes", true},
  };
  for (const auto& c : cases) {
    const TerminalTraits t = DetectTraits([&](const char* name) -> const char* {
      const std::string n = name;
      if (n == "NO_COLOR") return c.value;
      // COLORTERM asks for 24-bit colour in each case, so the rows that expect monochrome also
      // show that NO_COLOR wins over it.
      return n == "COLORTERM" ? "truecolor" : nullptr;
    });
    EXPECT_EQ(t.monochrome, c.monochrome) << (c.value ? c.value : "unset");
  }
}

// Only the exact text "0" turns the mouse off. The value is not read as a number or a word, so
// "00" and "no" leave it on, as do an empty value and none.
TEST(TerminalTraits, OnlyVeltMouseZeroLeavesTheMouseToTheTerminal) {
  const struct {
    const char* value;
    bool mouse;
  } cases[] = {
      {nullptr, true}, {"0", false}, {"1", true}, {"", true}, {"00", true}, {"no", true},
  };
  for (const auto& c : cases) {
    const TerminalTraits t = DetectTraits(
        [&](const char* name) -> const char* { return std::string(name) == "VELT_MOUSE" ? c.value : nullptr; });
    EXPECT_EQ(t.mouse, c.mouse) << (c.value ? c.value : "unset");
  }
}

}  // namespace
}  // namespace velt
