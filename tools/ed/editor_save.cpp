// Saving: F3 then E saves and leaves, Ctrl-S and F2 save and go on, F12
// and Ctrl-O save under a name asked for.  All three take one way: the
// file on the disk is checked first, a save that writes over the file's
// own bytes is asked about, and a save that fails keeps the edit and says
// why.  The check runs again right before the bytes go in, so that an
// answer given to an older question never writes over a newer change: then
// the user is asked again.
#include "common/files/file_checks.h"
#include "common/files/path_parts.h"
#include "common/screen/status_line.h"
#include "editor.h"
#include "editor_windows.h"
#include "file_store.h"
#include "save_as_name.h"

namespace velt::ed {

namespace {

// The copy of the old text by its name where it is beside the file as
// named, by its path where a link leads to another folder.
std::string ShownCopyName(const std::string& path, const std::string& copy) {
  return tools::SameFile(tools::FolderOf(path), tools::FolderOf(copy)) ? tools::NameOf(copy) : copy;
}

constexpr std::string_view kSaveAsLabel = " Save as: ";
constexpr std::size_t kLongestName = 4095;  // a path the system takes
constexpr std::size_t kShownName = 40;      // cells of a name in a note, which is one row

}  // namespace

// A text that matches the disk is not written again: another program's
// change to the file since it was opened is not overwritten for nothing.
bool Editor::SaveAndLeave() {
  if ((!doc_.changed && doc_.existed) || SaveText(doc_.path, doc_.disk, SaveKind::OwnFile)) done_ = true;
  return done_;
}

// Nor here, but the user hears that nothing was written; an unchanged text
// whose file changed or went from the disk meanwhile is saved after the
// question about that change.
void Editor::SaveAndGoOn() {
  if (RefusedInView(true)) return;
  if (!doc_.changed && doc_.existed && StateOf(doc_.path) == doc_.disk)
    return Say("Nothing to save: the file on the disk holds this text", false);
  if (SaveText(doc_.path, doc_.disk, SaveKind::OwnFile)) Say("Saved " + tools::FitName(doc_.path, kShownName), false);
}

// The name offered is the file's own; saved under that name, or under
// another name for the same file, it is the ordinary save.  A name that
// cannot take the text is refused before any question; a file that is
// there already is replaced only after one.  The name saved to is the file
// edited from then on.
void Editor::SaveAs() {
  if (RefusedInView(true)) return;
  const tools::Encoding names = io_.screen.utf8 ? tools::Encoding::Utf8 : tools::Encoding::PcText;
  const std::optional<std::string> name = Ask({kSaveAsLabel, doc_.path, names, kLongestName});
  if (!name) return;
  const std::string shown = tools::FitName(*name, kShownName);
  const auto refuse = [&](const Status& why) {
    Tone();
    Say("Not saved: " + why.Text(), true);
  };
  if (const Status bad = CheckSaveAsName(*name); !bad.ok()) return refuse(bad);
  if (*name == doc_.path || tools::SameFile(*name, doc_.path)) return SaveAndGoOn();
  if (const Result<SavePlan> plan = PlanSave(*name); !plan.ok()) return refuse(plan.status());
  Draw();  // the question stands over the text, not over the name typed
  const DiskState there = StateOf(*name);
  if (there.exists && !ReplaceAgreed(*name)) return Say("Not saved; " + shown + " is as it was.", false);
  if (SaveText(*name, there, SaveKind::AnotherName)) Say("Saved as " + shown + "; it is the file edited now", false);
}

// `agreed` is the file at `path` as the user last knew it: as read, or as
// it stood when the user agreed to save over it.  Once saved, `path` is the
// file edited, and the text reads as unchanged; the steps to undo stay.
// A file made by the save gets the mode of the file the text was read from.
// In a file of records, changed records that break its shape are asked
// about first.
bool Editor::SaveText(const std::string& path, DiskState agreed, SaveKind kind) {
  if (!ChangedRecordsAgreed()) return false;
  for (;;) {
    Result<SavePlan> plan = PlanSave(path);
    if (!plan.ok()) {
      ReportSaveFailure({plan.status().Text(), "The file on the disk is as it was."});
      return false;
    }
    if (doc_.disk.exists) plan.value().newMode = doc_.disk.mode;
    if (const DiskState now = StateOf(path); !(now == agreed)) {
      if (!ChangeAgreed(path, agreed, now, kind)) return false;
      agreed = now;
      continue;  // planned again for the file as it is now
    }
    if (plan.value().way != SaveWay::Replace && !InPlaceAgreed(path, plan.value())) return false;
    const std::optional<SaveFailure> failed = SaveFile(path, doc_.text, plan.value(), agreed);
    if (!failed) break;
    if (!failed->askAgain) {
      ReportSaveFailure(*failed);
      return false;
    }
  }
  history_.MarkSaved(doc_.text);
  // The file read is saved over or left behind: held open, its room on the
  // disk would stay taken.
  doc_.text.ForgetOrigin();
  doc_.path = path;
  doc_.changed = false;
  doc_.existed = true;
  doc_.disk = StateOf(path);
  return true;
}

// Another program's change to the file since the user last knew it is not
// saved over unasked: for the file's own save, the question about that
// change; under another name, the question before replacing a file there,
// unless none is there any more.
bool Editor::ChangeAgreed(const std::string& path, const DiskState& agreed, const DiskState& now, SaveKind kind) {
  if (kind == SaveKind::AnotherName) {
    if (!now.exists || ReplaceAgreed(path)) return true;
    Say("Not saved; " + tools::FitName(path, kShownName) + " is as it was.", false);
    return false;
  }
  if (!OpenTextWindow(io_.screen.windows, agreed.exists ? kChangedOnDiskWindow : kMadeMeanwhileWindow) ||
      !AnsweredYes()) {
    Say("Not saved; the file on the disk is as the other program left it.", false);
    return false;
  }
  return true;
}

bool Editor::ReplaceAgreed(const std::string& path) {
  return OpenReplaceWindow(io_.screen.windows, path) && AnsweredYes();
}

// Nor is the file written over its own bytes unasked.
bool Editor::InPlaceAgreed(const std::string& path, const SavePlan& plan) {
  const std::string copy = plan.oldTextCopy.empty() ? "" : ShownCopyName(path, plan.oldTextCopy);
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
