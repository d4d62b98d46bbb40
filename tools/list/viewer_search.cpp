// F, / and ? ask for a string and find it, forwards or backwards, on into
// the other files; n and N find it again.  Every match on the screen is lit
// until ESC or the next search.
#include <algorithm>
#include <utility>
#include <variant>

#include "common/records/field_search.h"
#include "file_pattern.h"
#include "find_prompt.h"
#include "line_render.h"
#include "pc/keys.h"
#include "screen_layout.h"
#include "search_side_by_side.h"
#include "viewer.h"

namespace velt::list {

void Viewer::Find(Direction direction, bool ask) {
  if (ask) {
    const std::optional<std::string> typed = AskFindString(
        io_, direction == Direction::Forward ? kFindLabel : kFindBackwardLabel, lastFind_, TypedReading());
    if (!typed) return;
    lastFind_ = *typed;
    lastDirection_ = direction;
  } else if (lastFind_.empty()) {
    message_ = " Nothing to find again yet: F, / or ? asks for a string.";
    return;
  }
  lit_ = false;
  const std::string& typed = lastFind_;
  message_ = " Searching for \"" + typed + "\" ...";
  DrawKeyRow();
  io_.video.Show();
  message_.clear();
  const std::string note = tools::ReadSearchText(typed, Records(fileNo_)).note;
  switch (SearchFiles(direction)) {
    case Search::Found:
      lit_ = true;
      if (!note.empty()) message_ = " \"" + typed + "\": " + note;
      break;
    case Search::NotFound:
      message_ = direction == Direction::Forward ? " \"" + typed + "\" not found"
                                                 : " \"" + typed + "\" not found above this line";
      break;
    case Search::Stopped: message_ = " Search for \"" + typed + "\" stopped"; break;
    case Search::CannotStand: message_ = " \"" + typed + "\" cannot stand in a file read as PC text"; break;
  }
  if (!note.empty() && message_.find(note) == std::string::npos) message_ += " (" + note + ")";
}

// Forwards from the top line shown, or just after the match shown, on to
// the end of the last file; backwards from just before the top line or the
// match, back to the start of the first.
Viewer::Search Viewer::SearchFiles(Direction direction) {
  const bool forward = direction == Direction::Forward;
  const std::size_t end = HasLines() ? top_ : forward ? shown_->bytes().size() : 0;
  std::size_t from = match_ ? match_->offset + (forward ? 1 : 0) : end;
  bool anyCouldHold = false;
  for (std::size_t fileNo = fileNo_; fileNo < files_.size(); forward ? ++fileNo : --fileNo) {
    std::unique_ptr<ShownFile> other;
    ShownFile* file = shown_.get();
    if (fileNo != fileNo_) {
      if (EscWhileSearching()) return Search::Stopped;
      other = std::make_unique<ShownFile>(files_[fileNo], io_.utf8);
      file = other.get();
      from = forward ? 0 : file->ok() ? file->bytes().size() : 0;
    }
    const std::optional<FilePattern> pattern = PatternIn(*file, fileNo);
    if (pattern) {
      anyCouldHold = true;
      std::size_t at = npos;
      const Search found = SearchFile(*file, *pattern, direction, from, at);
      if (found == Search::Stopped) return found;
      if (found == Search::Found) {
        if (other) {
          fileNo_ = fileNo;
          shown_ = std::move(other);
        }
        ShowMatch(at, pattern->LengthAt(shown_->bytes(), at));
        return found;
      }
    }
    if (!forward && fileNo == 0) break;
  }
  return anyCouldHold ? Search::NotFound : Search::CannotStand;
}

// One file, on every processor, each piece's pages let go after it; ESC
// is looked for every 16 MiB, from a searching thread, while nothing else
// reads the keyboard.  `at` is where the match starts.
Viewer::Search Viewer::SearchFile(ShownFile& file, const FilePattern& pattern, Direction direction, std::size_t from,
                                  std::size_t& at) {
  const std::string_view text = file.ok() ? file.bytes() : std::string_view();
  const Searched forget = [&file](std::size_t a, std::size_t b) { file.file().Forget(a, b); };
  const StopWanted esc = [this] { return EscWhileSearching(); };
  const Found found = direction == Direction::Forward
                          ? FindForwardSideBySide(text, pattern, std::min(from, text.size()), text.size(), forget, esc)
                          : FindBackwardSideBySide(text, pattern, 0, std::min(from, text.size()), forget, esc);
  at = found.at;
  if (found.stopped) return Search::Stopped;
  return at != npos ? Search::Found : Search::NotFound;
}

// The string typed, as this file reads; a string of ASCII alone needs no
// look at the file's reading, so a big file is not read whole for it.  In
// a file of records "port:048" is 048 within the port's columns.
std::optional<FilePattern> Viewer::PatternIn(ShownFile& file, std::size_t fileNo) const {
  const tools::SearchText search = tools::ReadSearchText(lastFind_, Records(fileNo));
  const tools::Encoding reading =
      FilePattern::SameInEveryReading(search.text) ? tools::Encoding::PcText : file.Reading();
  return FilePattern::Make(search.text, io_.utf8, reading, search.field);
}

// What is typed while a search runs: ESC stops it, the rest is kept for
// after it.
bool Viewer::EscWhileSearching() {
  while (std::optional<InputEvent> input = io_.ReadyKeyOrMouse()) {
    const auto* key = std::get_if<KeyEvent>(&*input);
    if (key != nullptr && key->key == std::string(1, kEsc)) return true;
    typedAhead_.push_back(std::move(*input));
  }
  return false;
}

// The match's line goes to the top, and sideways so that the match is seen.
void Viewer::ShowMatch(std::size_t offset, std::size_t length) {
  const LineIndex& lines = shown_->lines();
  top_ = lines.StartOf(offset);
  const std::string_view line = lines.Line(top_);
  const std::size_t start = offset - top_;
  const std::size_t first = ColumnOf(line, start, shown_->ReadingOf(line));
  const std::size_t end = ColumnOf(line, start + length, shown_->ReadingOf(line));
  if (end <= TextWidth()) {
    left_ = 0;
  } else {
    const std::size_t aligned = first / kSideStep * kSideStep;
    left_ = aligned > 4 * kSideStep ? aligned - 4 * kSideStep : 0;
  }
  match_ = Match{offset, length};
}

}  // namespace velt::list
