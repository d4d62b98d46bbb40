/*
 * Puts up the editor's windows of words. Help pages, menu and questions with fixed text are
 * constants over tables; the windows that quote a count, a path or a reason are put together as
 * they open. For those, the varying sentence goes into a local string, the window's rows point at
 * it, and OpenTextWindow gets the centred window and supplies the result. No key is read here, so
 * the keys the texts name have to be kept in step with their handling.
 */
#include "editor_windows.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/screen/status_line.h"
#include "common/screen/window_lines.h"
#include "editor.h"

namespace velt::ed {

namespace {

// Two pages, the same size: the keys that move and type, then those that
// move lines, find and save.
constexpr std::array<std::string_view, 15> kHelpTexts{
    "Arrows          move the cursor",
    "Home, End       start, end of the line",
    "PgUp, PgDn      one screen up, down",
    "Ctrl-Home/End   first, last line of the file",
    "Ctrl-G, Ctrl-L  go to a line by its number",
    "Ins             insert or overwrite; overwrite",
    "                keeps the record's columns",
    "Enter           split the line",
    "Backspace       delete left; at column 1 join",
    "Del             delete right; at the end join",
    "Ctrl-Y          delete the whole line",
    "Ctrl-D          duplicate the line below it",
    "Ctrl-U, Ctrl-R  undo, redo the last change",
    "Mouse           click: cursor; wheel: scroll;",
    "                drag: select lines",
};
constexpr auto kHelpLines = tools::StackedLines(2, 3, kHelpTexts);

// The count in the type has to follow the rows: one string too many does not compile, but one too
// few leaves an empty row at the end that still counts in size().
constexpr std::array<std::string_view, 14> kMoreHelpTexts{
    "Shift-Up/Down   select lines; ESC: none",
    "Ctrl-K          cut the line, or the selection;",
    "                Ctrl-K again adds the next line",
    "Ctrl-C          copy the line, or the selection",
    "Ctrl-P          put them in above the line",
    "Ctrl-F or F7    find a text, in any case",
    "Ctrl-B, Sh-F7   find backward",
    "Ctrl-N          find again, the same way",
    "Ctrl-\\ or F4    replace: Y, N, A all, ESC stop",
    "Ctrl-S or F2    save, and go on editing",
    "F12 or Ctrl-O   save as: a name is asked",
    "F3              menu: E save and exit, Q quit,",
    "                P print, ESC back to editing",
    "Ctrl-Z          to the shell, until fg there",
};
constexpr auto kMoreHelpLines = tools::StackedLines(2, 3, kMoreHelpTexts);

// clang-format off
constexpr std::array<std::string_view, 13> kRecordHelpTexts{
    "In WIRDAT and its sorted copies (and any file",
    "opened with --records):",
    "Tab, Sh-Tab     next, previous field",
    "Typing          moves the rest of its field",
    "                alone; a full field refuses",
    "Backspace, Del  pull the rest of the field",
    "F6              the ruler of the fields",
    "F8              the next record that breaks",
    "                the file's shape, and why",
    "port:048        found in the port alone; so",
    "                user, net, cable, dept",
    "Saving          asks about changed records",
    "                that break the file's shape",
};
// clang-format on
constexpr auto kRecordHelpLines = tools::StackedLines(2, 3, kRecordHelpTexts);

// The height of kFileMenuWindow does not follow this table: its 8 is these four rows and the same
// 4 more that kHelpRows adds, so a new entry needs it raised by hand.
constexpr std::array<std::string_view, 4> kMenuTexts{
    "E    Save and exit",
    "Q    Quit without saving",
    "P    Print the file",
    "ESC  Back to editing",
};
constexpr auto kMenuLines = tools::StackedLines(2, 3, kMenuTexts);

constexpr std::array<WindowText, 2> kQuitLines{{
    {2, 3, "The changes to the text are not saved."},
    {3, 3, "Leave and lose them?  (Y/N)"},
}};

constexpr std::array<WindowText, 2> kChangedLines{{
    {2, 3, "Another program has changed the file since"},
    {3, 3, "ed read it.  Save over that change?  (Y/N)"},
}};

constexpr std::array<WindowText, 2> kMadeLines{{
    {2, 3, "Another program has made this file since"},
    {3, 3, "ed opened it.  Save over it?  (Y/N)"},
}};

constexpr int kFailureRow = 9, kFailureRows = 6, kMaxFailureCols = 76;
// With a name of 20 the sentence about the copy is 24 + 20 + 7 = 51 characters; from column 3 it
// ends at column 53 of 58, level with the longest fixed row.
constexpr int kInPlaceCols = 58, kCopyNameRoom = 20;
constexpr int kReplaceCols = 58, kReplaceNameRoom = 34;
constexpr int kShapeCols = 56;

}  // namespace

// The longest page sets the height of all three, so the frame stays put as pages turn: 15, 14 and
// 13 texts give 15 + 4 = 19, screen rows 4 to 22.
constexpr int kHelpRows =
    static_cast<int>(std::max({kHelpLines.size(), kMoreHelpLines.size(), kRecordHelpLines.size()})) + 4;
// clang-format off
constexpr TextWindow kHelpWindow{4, 14, kHelpRows, 52, kHelpAttr, " Editor Help ", kHelpLines,
                                 " PgDn: more keys.  Any other key: back. "};
// A constexpr name is private to its source file unless declared extern before; the header's
// declarations, included above, are what let other files link to these windows.
constexpr TextWindow kMoreHelpWindow{4, 14, kHelpRows, 52, kHelpAttr, " Editor Help, Page 2 ", kMoreHelpLines,
                                     " PgUp, PgDn: pages.  Any other key: back. "};
constexpr TextWindow kRecordHelpWindow{4, 14, kHelpRows, 52, kHelpAttr, " Editor Help, Records ", kRecordHelpLines,
                                       " PgUp: page 2.  Any other key: back. "};
// clang-format on
constexpr TextWindow kFileMenuWindow{8, 25, 8, 32, kMenuAttr, " File Menu ", kMenuLines, {}};
constexpr TextWindow kQuitWindow{10, 18, 6, 46, kErrorAttr, " Quit ", kQuitLines, {}};
constexpr TextWindow kChangedOnDiskWindow{10, 16, 6, 50, kErrorAttr, " Changed on the Disk ", kChangedLines, {}};
constexpr TextWindow kMadeMeanwhileWindow{10, 16, 6, 50, kErrorAttr, " Made Meanwhile ", kMadeLines, {}};

bool OpenShapeWindow(WindowStack& windows, std::size_t changed) {
  const std::string count = std::to_string(changed) +
                            (changed == 1 ? " changed record breaks" : " changed records break") + " the file's shape:";
  const std::array<WindowText, 2> lines{{
      {2, 3, count},
      {3, 3, "save anyway?  (Y/N)   F8 then steps to them."},
  }};
  // On an 80-column screen the left edge is (80 - 56) / 2 + 1 = 13, so the window takes columns 13
  // to 68.
  const TextWindow window{10, (kScreenCols - kShapeCols) / 2 + 1, 6, kShapeCols, kErrorAttr, " Records ", lines, {}};
  return OpenTextWindow(windows, window);
}

bool OpenReplaceWindow(WindowStack& windows, const std::string& path) {
  const std::string there = tools::FitName(path, kReplaceNameRoom) + " is there already.";
  const std::array<WindowText, 2> lines{{
      {2, 3, there},
      {3, 3, "Replace it with this text?  (Y/N)"},
  }};
  const TextWindow window{10, (kScreenCols - kReplaceCols) / 2 + 1, 6, kReplaceCols, kErrorAttr, " Replace ", lines,
                          {}};
  return OpenTextWindow(windows, window);
}

// Meant for the two in-place ways only: whatever is not InPlaceLinked gets the folder's words.
// `copyName` is shown for linked files alone, so it may be empty for the other way.
bool OpenInPlaceWindow(WindowStack& windows, SaveWay way, const std::string& copyName) {
  const bool linked = way == SaveWay::InPlaceLinked;
  const std::string copy = "Its old text is kept in " + tools::FitName(copyName, kCopyNameRoom) + " first.";
  // The rows only view their text, so `copy` is a named string that outlives the opening. The
  // string_view cast matters too: without it the choice between a string and a literal would make
  // a temporary string, gone before the window is drawn.
  const std::array<WindowText, 4> lines{{
      {2, 3, linked ? "The file has more than one name (hard links);" : "Its folder does not let ed make a new file;"},
      {3, 3, "saved in place: a failure part-way would damage it."},
      {4, 3, linked ? std::string_view(copy) : "No copy of its old text can be kept there."},
      {5, 3, "Save in place?  (Y/N)"},
  }};
  const TextWindow window{
      9, (kScreenCols - kInPlaceCols) / 2 + 1, 8, kInPlaceCols, kErrorAttr, " Save in Place ", lines, {}};
  return OpenTextWindow(windows, window);
}

bool OpenFailureWindow(WindowStack& windows, std::string_view title, const std::string& reason, std::string_view note,
                       int minCols) {
  // A reason of 40 characters asks for 46 columns, one of 90 for 96 and gets 76. `minCols` must
  // not be above 76, since std::clamp is undefined when its bounds cross.
  const int cols = std::clamp(static_cast<int>(reason.size()) + 6, minCols, kMaxFailureCols);
  // At 76 columns 71 characters are left, from column 3 to 73. Even an empty reason asks for 6
  // columns, so taking 5 away cannot wrap below zero.
  const std::string shown = reason.substr(0, static_cast<std::size_t>(cols) - 5);
  // The note is not measured, so `minCols` has to leave room for it. An empty one is dropped below
  // by a span of one row; the height stays the same.
  const std::array<WindowText, 2> lines{{{2, 3, shown}, {3, 3, note}}};
  const TextWindow window{kFailureRow,
                          (kScreenCols - cols) / 2 + 1,
                          kFailureRows,
                          cols,
                          kErrorAttr,
                          title,
                          std::span(lines.data(), note.empty() ? 1 : 2),
                          tools::kAnyKeyPrompt};
  return OpenTextWindow(windows, window);
}

}  // namespace velt::ed
