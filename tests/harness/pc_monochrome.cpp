#include "harness/pc_monochrome.h"

#include <algorithm>
#include <array>

namespace velt::test {

namespace {

constexpr MonochromeLook kNormal{};
constexpr MonochromeLook kBold{.bold = true};
constexpr MonochromeLook kUnderline{.underline = true};
constexpr MonochromeLook kBoldUnderline{.bold = true, .underline = true};
constexpr MonochromeLook kReverse{.reverse = true};
constexpr MonochromeLook kBoldReverse{.bold = true, .reverse = true};
constexpr MonochromeLook kBoldUnderlineReverse{.bold = true, .underline = true, .reverse = true};
constexpr MonochromeLook kBlank{.blank = true};
constexpr MonochromeLook kNormalBlink{.blink = true};
constexpr MonochromeLook kBoldBlink{.bold = true, .blink = true};
constexpr MonochromeLook kReverseBlink{.reverse = true, .blink = true};

using LookRow = PcMonochromeRow;

// The adapter's own attributes are shown as it showed them; a colour
// background keeps the colour screen's light or dark.
constexpr std::array kTable{
    // clang-format off
    // On black, the adapter's own background.
    LookRow{0x00, kBlank},          // black on black: shadows, a blanked screen
    LookRow{0x08, kBlank},          // dark grey on black: the adapter shows no dark grey
    LookRow{0x80, kBlank},          // blinking black on black
    LookRow{0x07, kNormal},         // light grey: a cleared screen, list's text
    LookRow{0x03, kNormal},         // cyan: list's line numbers
    LookRow{0x0F, kBold},           // bright white: banner, notice, hint
    LookRow{0x0C, kBold},           // light red: the records list shows breaking the file's shape
    LookRow{0x01, kUnderline},      // blue is the adapter's underline
    LookRow{0x09, kBoldUnderline},  // light blue: bright and underlined
    LookRow{0x87, kNormalBlink},
    LookRow{0x8F, kBoldBlink},      // the choice bar and the first topic menu
    LookRow{0x8B, kBoldBlink},      // the Options topic menu
    // Black on light grey, the adapter's reverse.
    LookRow{0x70, kReverse},        // list's matches beside the one found
    LookRow{0x78, kBoldReverse},
    LookRow{0xF0, kReverseBlink},
    // Dark colour backgrounds (blue, red): as on black.
    LookRow{0x17, kNormal},          // the blanked work area, list's record ruler
    LookRow{0x1F, kBold},            // the main window, the Options bar, Files; ed's text, list's status
    LookRow{0x1E, kBold},            // a plain bar item, list's keys
    LookRow{0x1B, kBoldUnderline},   // a plain item's hot letter, list's hot keys: cyan is underlined
    LookRow{0x4F, kBold},            // Quit, ed's errors
    LookRow{0x4E, kBold},            // a help topic, ed's help
    LookRow{0xCE, kBoldBlink},       // the same, blinking
    LookRow{0x11, kBlank},           // blue on blue: nothing, as in colour
    // Light colour backgrounds (magenta, green, cyan, brown, light grey): reverse.
    LookRow{0x5E, kBoldReverse},     // the highlighted bar item, list's find
    LookRow{0x5F, kBoldReverse},     // Edit, Sort; ed's menu
    LookRow{0x3F, kBoldReverse},     // Display, list's help
    LookRow{0x30, kReverse},         // ed's status line, a field's columns on list's ruler
    LookRow{0x6F, kBoldReverse},     // Print
    LookRow{0x7E, kBoldReverse},     // Clone
    LookRow{0x7F, kBoldReverse},     // Auto-Sort, the help facility
    LookRow{0x71, kReverse},         // ed's marked lines, the place a replace asks about
    LookRow{0x3B, kBoldUnderlineReverse},  // light cyan on cyan: reverse, and cyan underlined
    LookRow{0x77, kBlank},           // light grey on light grey: nothing, as in colour
    // clang-format on
};

}  // namespace

std::span<const PcMonochromeRow> PcMonochromeTable() { return kTable; }

const MonochromeLook* PcMonochromeLook(int attr) {
  const auto row =
      std::find_if(kTable.begin(), kTable.end(), [&](const LookRow& r) { return r.attr == (attr & 0xFF); });
  return row == kTable.end() ? nullptr : &row->look;
}

std::string LookName(const MonochromeLook& look) {
  std::string name;
  const auto add = [&](bool on, const char* word) {
    if (on) name += (name.empty() ? "" : " ") + std::string(word);
  };
  add(look.blank, "blank");
  add(look.bold, "bold");
  add(look.underline, "underline");
  add(look.reverse, "reverse");
  add(look.blink, "blink");
  return name.empty() ? "normal" : name;
}

}  // namespace velt::test
