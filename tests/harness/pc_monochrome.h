#pragma once
// The PC's monochrome display, as a table: the look of every attribute
// that the screens of VELT, list and ed use (and a few more that show its
// rules), each with the rule it follows.  The monochrome rendering of every
// golden screen is held against it.
#include <span>
#include <string>

#include "terminal/monochrome.h"

namespace velt::test {

struct PcMonochromeRow {
  int attr;
  MonochromeLook look;
};
// Every row of the table.
std::span<const PcMonochromeRow> PcMonochromeTable();

// The look the table gives `attr`; null when the table has no row for it.
const MonochromeLook* PcMonochromeLook(int attr);
// "bold reverse", "blank", "normal": a look in words.
std::string LookName(const MonochromeLook& look);

}  // namespace velt::test
