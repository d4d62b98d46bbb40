// Saving with F3 then E: the file on the disk is checked first, a save
// that writes over the file's own bytes is asked about, and a save that
// fails keeps the edit and says why.
#include "common/path_parts.h"
#include "editor.h"
#include "editor_windows.h"
#include "file_store.h"

namespace velt::ed {

// A text that matches the disk is not written again: another program's
// change to the file since it was opened is not overwritten for nothing.
bool Editor::SaveAndLeave() {
  if (!doc_.changed && doc_.existed) {
    done_ = true;
    return true;
  }
  const Result<SaveWay> way = PlanSave(doc_.path);
  if (!way.ok()) {
    ReportSaveFailure({way.status().Text(), "The file on the disk is as it was."});
    return false;
  }
  if (!SaveAgreed(way.value())) return false;
  if (const std::optional<SaveFailure> failed = SaveFile(doc_.path, doc_.text, way.value())) {
    ReportSaveFailure(*failed);
    return false;
  }
  history_.MarkSaved(doc_.text);
  doc_.changed = false;
  doc_.existed = true;
  doc_.disk = StateOf(doc_.path);
  done_ = true;
  return true;
}

// Another program's change to the file since it was read is not saved over
// unasked, nor is the file written over its own bytes.
bool Editor::SaveAgreed(SaveWay way) {
  WindowStack& windows = io_.screen.windows;
  if (!(StateOf(doc_.path) == doc_.disk)) {
    const bool opened = OpenTextWindow(windows, doc_.disk.exists ? kChangedOnDiskWindow : kMadeMeanwhileWindow);
    if (!opened || !AnsweredYes()) {
      Say("Not saved; the file on the disk is as the other program left it.", false);
      return false;
    }
  }
  if (way == SaveWay::Replace) return true;
  if (!OpenInPlaceWindow(windows, way, tools::NameOf(OldTextCopyOf(doc_.path))) || !AnsweredYes()) {
    Say("Not saved; still editing.", false);
    return false;
  }
  return true;
}

// Losing a save must not pass unseen: a window says it, and the reason
// stays on row 25 while editing goes on.
void Editor::ReportSaveFailure(const SaveFailure& failure) {
  Tone();
  WindowStack& windows = io_.screen.windows;
  if (OpenFailureWindow(windows, " Not Saved ", failure.reason, failure.left, 46)) {
    WaitKey();
    windows.RemoveWindow();
  }
  Say("Not saved: " + failure.reason, true);
}

}  // namespace velt::ed
