// The windows over the text: the key help (F1), the file menu (F3) and
// the question before leaving unsaved changes; and saving and printing.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "editor.h"
#include "file_store.h"
#include "platform/keys.h"

namespace velt::ed {

namespace {

constexpr std::array<std::string_view, 16> kHelpLines{
    "Arrows          move the cursor",
    "Home, End       start, end of the line",
    "PgUp, PgDn      one screen up, down",
    "Ctrl-Home/End   first, last line of the file",
    "Ins             insert or overwrite; overwrite",
    "                keeps the record's columns",
    "Enter           split the line",
    "Backspace       delete left; at column 1 join",
    "Del             delete right; at the end join",
    "Ctrl-Y          delete the whole line",
    "Ctrl-D          duplicate the line below it",
    "Ctrl-U, Ctrl-R  undo, redo the last change",
    "Ctrl-F or F7    find a text, in any case",
    "Ctrl-N          find the same text again",
    "F3              menu: E save and exit, Q quit,",
    "                P print, ESC back to editing",
};

constexpr std::array<std::string_view, 4> kMenuLines{
    "E    Save and exit",
    "Q    Quit without saving",
    "P    Print the file",
    "ESC  Back to editing",
};

char Upper(const std::string& key) {
  if (key.size() != 1) return 0;
  const char ch = key[0];
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace

std::string Editor::WaitKey() {
  io_.video.Show();
  return io_.keyboard.ReadKey();
}

void Editor::ShowHelp() {
  constexpr int kRows = static_cast<int>(kHelpLines.size()) + 4;
  WindowStack& windows = io_.windows;
  if (!windows.OpenWindow(4, 14, kRows, 52, kHelpAttr, Border::Single, Shadow::Left, Explode::Yes)) return Tone();
  windows.TitleWindow(TitleAt::TopCentre, " Editor Help ");
  for (std::size_t i = 0; i < kHelpLines.size(); ++i)
    windows.PrintWindow(2 + static_cast<int>(i), 3, kHelpLines[i]);
  windows.PrintWindow(kRows - 1, 2, " Press any key to continue. ");
  WaitKey();
  windows.RemoveWindow();
}

// The menu waits for one of its keys; it is closed before the chosen
// action runs, so that the action's messages stand on the editor's screen.
void Editor::FileMenu() {
  WindowStack& windows = io_.windows;
  if (!windows.OpenWindow(8, 25, 8, 32, kMenuAttr, Border::Single, Shadow::Left, Explode::Yes)) return Tone();
  windows.TitleWindow(TitleAt::TopCentre, " File Menu ");
  for (std::size_t i = 0; i < kMenuLines.size(); ++i)
    windows.PrintWindow(2 + static_cast<int>(i), 3, kMenuLines[i]);
  for (;;) {
    const std::string key = WaitKey();
    const char choice = Upper(key);
    if (choice != 'E' && choice != 'Q' && choice != 'P' && choice != kEsc) {
      Tone();
      continue;
    }
    windows.RemoveWindow();
    if (choice == 'E') SaveAndLeave();
    if (choice == 'Q') QuitAsked();
    if (choice == 'P') PrintFile();
    return;
  }
}

// A text that matches the disk is not written again: another program's
// change to the file since it was opened is not overwritten for nothing.
bool Editor::SaveAndLeave() {
  if (!doc_.changed && doc_.existed) {
    done_ = true;
    return true;
  }
  const std::string error = SaveAtomically(doc_.path, doc_.text);
  if (!error.empty()) {
    ReportSaveFailure(error);
    return false;
  }
  history_.MarkSaved(doc_.text);
  doc_.changed = false;
  doc_.existed = true;
  done_ = true;
  return true;
}

// Losing a save must not pass unseen: a window says it, and the reason
// stays on row 25 while editing goes on.
void Editor::ReportSaveFailure(const std::string& reason) {
  Tone();
  const int cols = std::clamp(static_cast<int>(reason.size()) + 6, 46, 76);
  WindowStack& windows = io_.windows;
  if (windows.OpenWindow(9, (80 - cols) / 2 + 1, 6, cols, kErrorAttr, Border::Single, Shadow::Left, Explode::Yes)) {
    windows.TitleWindow(TitleAt::TopCentre, " Not Saved ");
    windows.PrintWindow(2, 3, reason.substr(0, static_cast<std::size_t>(cols) - 5));
    windows.PrintWindow(3, 3, "The file on the disk is as it was.");
    windows.PrintWindow(5, 2, " Press any key to continue. ");
    WaitKey();
    windows.RemoveWindow();
  }
  Say("Not saved: " + reason, true);
}

void Editor::QuitAsked() {
  if (!doc_.changed) {
    done_ = true;
    return;
  }
  WindowStack& windows = io_.windows;
  if (!windows.OpenWindow(10, 18, 6, 46, kErrorAttr, Border::Single, Shadow::Left, Explode::Yes)) return Tone();
  windows.TitleWindow(TitleAt::TopCentre, " Quit ");
  windows.PrintWindow(2, 3, "The changes to the text are not saved.");
  windows.PrintWindow(3, 3, "Leave and lose them?  (Y/N)");
  const char answer = Upper(WaitKey());
  windows.RemoveWindow();
  if (answer == 'Y')
    done_ = true;
  else
    Say("Still editing; the changes are not saved yet.", false);
}

// Unsaved changes are printed as they stand on the screen, from a copy, and
// the message says so; otherwise the file itself goes to the spooler.
void Editor::PrintFile() {
  const std::string title = NameOf(doc_.path);
  if (!doc_.changed && doc_.existed) {
    const SpoolResult result = io_.spooler.Print(doc_.path, title);
    Say((result.ok ? "Printing " + title + ": " : "Not printed: ") + result.message, !result.ok);
    return;
  }
  std::string copy;
  const std::string error = WriteSnapshot(doc_.text, io_.tempFolder, copy);
  if (!error.empty()) return Say("Not printed: " + error, true);
  const SpoolResult result = io_.spooler.Print(copy, title);
  ::unlink(copy.c_str());
  Say((result.ok ? "Printing the text as edited (not saved yet): " : "Not printed: ") + result.message,
      !result.ok);
}

}  // namespace velt::ed
