#pragma once
// Sort, Print and Clone are one procedure: a sub-menu that lists the sorted
// files beside the choice bar, a member confirmation window, and the
// member's command line.  Each command is one table of this shape.
#include <array>
#include <string_view>

#include "filemaint/file_family.h"
#include "menu/entry.h"
#include "screen/text_window.h"

namespace velt {

struct MemberTexts {
  std::string_view title;      // of the member confirmation window
  std::string_view firstLine;  // its first text line
  std::string_view notice;     // on row 1 of the blanked screen
  std::string_view commandLine;
};

enum class AfterProgram { Pause, BrightWhitePause, MainScreen };

struct SubMenuCommand {
  Entry self;                 // rebuilt from here on ESC at a member window
  std::string_view slotName;  // in the main bar's first slot
  TextWindow window;          // its lines above and below the sorted-file list
  std::array<MemberTexts, kFamilySize> members;
  AfterProgram after;
};

Entry RunSubMenuCommand(Velt& v, const SubMenuCommand& command);

}  // namespace velt
