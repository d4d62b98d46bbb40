// The windows over the text: the key help (F1), the file menu (F3) and
// the question before leaving unsaved changes; and printing.
#include <unistd.h>

#include <iterator>

#include "base/ascii_case.h"
#include "common/files/path_parts.h"
#include "editor.h"
#include "editor_windows.h"
#include "file_store.h"
#include "pc/keys.h"

namespace velt::ed {

namespace {

// A one-character key in upper case; 0 for any other key.
char Upper(const std::string& key) { return key.size() == 1 ? AsciiUpper(key[0]) : '\0'; }

}  // namespace

std::string Editor::WaitKey() { return io_.screen.WaitKey(); }

// PgDn turns to the second page and PgUp back; any other key closes the
// help, and is not taken as a key of the text.
void Editor::ShowHelp() {
  WindowStack& windows = io_.screen.windows;
  const TextWindow* const pages[] = {&kHelpWindow, &kMoreHelpWindow, &kRecordHelpWindow};
  std::size_t page = 0;
  for (;;) {
    if (!OpenTextWindow(windows, *pages[page])) return Tone();
    const std::string key = WaitKey();
    windows.RemoveWindow();
    if (key == ExtendedKey(kScanPgDn) && page + 1 < std::size(pages)) {
      ++page;
    } else if (key == ExtendedKey(kScanPgUp) && page > 0) {
      --page;
    } else {
      return;
    }
  }
}

// The menu waits for one of its keys; it is closed before the chosen
// action runs, so that the action's messages stand on the editor's screen.
void Editor::FileMenu() {
  WindowStack& windows = io_.screen.windows;
  if (!OpenTextWindow(windows, kFileMenuWindow)) return Tone();
  for (;;) {
    const std::string key = WaitKey();
    const char choice = Upper(key);
    if (choice != 'E' && choice != 'Q' && choice != 'P' && choice != kEsc) {
      Tone();
      continue;
    }
    windows.RemoveWindow();
    if (choice == 'E' && !RefusedInView(true)) SaveAndLeave();
    if (choice == 'Q') QuitAsked();
    if (choice == 'P') PrintFile();
    return;
  }
}

// A question's window is open: Y says yes, N or ESC no, and it closes;
// any other key is answered with a tone.
bool Editor::AnsweredYes() {
  for (;;) {
    const char answer = Upper(WaitKey());
    if (answer == 'Y' || answer == 'N' || answer == kEsc) {
      io_.screen.windows.RemoveWindow();
      return answer == 'Y';
    }
    Tone();
  }
}

void Editor::QuitAsked() {
  if (!doc_.changed) {
    done_ = true;
    return;
  }
  WindowStack& windows = io_.screen.windows;
  if (!OpenTextWindow(windows, kQuitWindow)) return Tone();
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
  const std::string title = tools::NameOf(doc_.path);
  if (!doc_.changed && doc_.existed) {
    const SpoolResult result = io_.spooler.Print(doc_.path, title);
    Say((result.ok ? "Printing " + title + ": " : "Not printed: ") + result.message, !result.ok);
    return;
  }
  const Result<std::string> copy = WriteSnapshot(doc_.text, io_.tempFolder);
  if (!copy.ok()) return Say("Not printed: " + copy.status().Text(), true);
  const SpoolResult result = io_.spooler.Print(copy.value(), title);
  ::unlink(copy.value().c_str());
  Say((result.ok ? "Printing the text as edited (not saved yet): " : "Not printed: ") + result.message, !result.ok);
}

}  // namespace velt::ed
