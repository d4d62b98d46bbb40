// Saving with F3 then E: the file on the disk is checked first, a save
// that writes over the file's own bytes is asked about, and a save that
// fails keeps the edit and says why.  The check runs again right before
// the bytes go in, so that an answer given to an older question never
// writes over a newer change: then the user is asked again.
#include "common/file_checks.h"
#include "common/path_parts.h"
#include "editor.h"
#include "editor_windows.h"
#include "file_store.h"

namespace velt::ed {

namespace {

// The copy of the old text by its name where it is beside the file as
// named, by its path where a link leads to another folder.
std::string ShownCopyName(const std::string& path, const std::string& copy) {
  return tools::SameFile(tools::FolderOf(path), tools::FolderOf(copy)) ? tools::NameOf(copy) : copy;
}

}  // namespace

// A text that matches the disk is not written again: another program's
// change to the file since it was opened is not overwritten for nothing.
bool Editor::SaveAndLeave() {
  if (!doc_.changed && doc_.existed) {
    done_ = true;
    return true;
  }
  // The file as the user last knew it: as read, or as it stood when the
  // user agreed to save over another program's change.
  DiskState agreed = doc_.disk;
  for (;;) {
    const Result<SavePlan> plan = PlanSave(doc_.path);
    if (!plan.ok()) {
      ReportSaveFailure({plan.status().Text(), "The file on the disk is as it was."});
      return false;
    }
    if (const DiskState now = StateOf(doc_.path); !(now == agreed)) {
      if (!SaveOverChangeAgreed(agreed.exists)) return false;
      agreed = now;
      continue;  // planned again for the file as it is now
    }
    if (plan.value().way != SaveWay::Replace && !InPlaceAgreed(plan.value())) return false;
    const std::optional<SaveFailure> failed = SaveFile(doc_.path, doc_.text, plan.value(), agreed);
    if (!failed) break;
    if (!failed->askAgain) {
      ReportSaveFailure(*failed);
      return false;
    }
  }
  history_.MarkSaved(doc_.text);
  doc_.changed = false;
  doc_.existed = true;
  doc_.disk = StateOf(doc_.path);
  done_ = true;
  return true;
}

// Another program's change to the file since the user last knew it is not
// saved over unasked.
bool Editor::SaveOverChangeAgreed(bool existed) {
  if (!OpenTextWindow(io_.screen.windows, existed ? kChangedOnDiskWindow : kMadeMeanwhileWindow) || !AnsweredYes()) {
    Say("Not saved; the file on the disk is as the other program left it.", false);
    return false;
  }
  return true;
}

// Nor is the file written over its own bytes unasked.
bool Editor::InPlaceAgreed(const SavePlan& plan) {
  const std::string copy = plan.oldTextCopy.empty() ? "" : ShownCopyName(doc_.path, plan.oldTextCopy);
  if (!OpenInPlaceWindow(io_.screen.windows, plan.way, copy) || !AnsweredYes()) {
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
