#pragma once
// Sort, Print and Clone are one procedure: a sub-menu that lists the sorted
// files beside the choice bar, a member confirmation window, and the
// member's command line.  Each command is one table of this shape.
#include <array>
#include <span>
#include <string_view>

#include "filemaint/file_family.h"
#include "shell/entry.h"

namespace velt {

struct WindowText {
  int winRow;
  int winCol;
  std::string_view text;
};

struct MemberTexts {
  std::string_view title;        // of the member confirmation window
  std::string_view firstLine;    // its first text line
  std::string_view notice;       // on row 1 of the blanked screen
  std::string_view commandLine;
};

enum class AfterProgram { Pause, BrightWhitePause, MainScreen };

struct SubMenuCommand {
  Entry self;                    // rebuilt from here on ESC at a member window
  std::string_view slotName;     // in the main bar's first slot
  int row, col, rows, cols, attr;
  std::string_view title;
  std::span<const WindowText> heading;  // above the sorted-file list
  std::span<const WindowText> notes;    // below it
  std::array<MemberTexts, kFamilySize> members;
  AfterProgram after;
};

Entry RunSubMenuCommand(Velt& v, const SubMenuCommand& command);

}  // namespace velt
