// T and --follow keep the end of a growing file in view, its new lines
// shown as they are written, until a key.  The viewer waits on the file's
// watch and the keyboard at once, so a file that nobody writes costs
// nothing.
#include <variant>

#include "file_watch.h"
#include "screen_layout.h"
#include "viewer.h"

namespace velt::list {

namespace {

constexpr std::string_view kGrowing = " Following the end of the file as it grows";
constexpr std::string_view kAnyKey = "; any key stops.";

}  // namespace

void Viewer::Follow() {
  FileWatch watch(files_[fileNo_]);
  std::string note(kGrowing);
  for (;;) {
    ShowLastPage();
    message_ = note + std::string(kAnyKey);
    CountNearNumbers();
    NoteVerdict();
    Draw();
    shown_->ScanTheRest();
    CountWhileIdle(&watch);
    if (io_.WaitInputOr(watch.fd(), watch.WaitMillis())) break;
    if (watch.Take()) note = FollowFile(watch, note);
  }
  message_.clear();
  // The key that stops it does nothing else; a paste is dropped as ever.
  const InputEvent input = typedAhead_.empty() ? io_.WaitEvent() : NextInput();
  if (std::holds_alternative<PasteEvent>(input)) io_.ShortTone();
}

// What became of the file at the name followed: written to, cut short,
// replaced by another (which is followed from then on) or taken away (what
// is open of it stays, and may still grow).  The note for row 25.
std::string Viewer::FollowFile(FileWatch& watch, std::string note) {
  switch (shown_->file().WhatIsAt(files_[fileNo_])) {
    case MappedFile::AtPath::AnotherFile: {
      const bool was = shown_->ok();
      shown_ = std::make_unique<ShownFile>(files_[fileNo_], io_.utf8);
      unreadable_ = unreadable_ || !shown_->ok();
      top_ = 0;
      watch.Renew();
      return was ? " The file was replaced; following the new one" : " The file is there now; following it";
    }
    case MappedFile::AtPath::Nothing: return " The file was removed; following what is left of it";
    case MappedFile::AtPath::ThisFile: break;
  }
  if (shown_->Refresh() == ShownFile::Change::Rewritten) return " The file was cut short; following its end";
  return note;
}

}  // namespace velt::list
