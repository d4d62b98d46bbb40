#pragma once
// The lines of the file being edited.  The file's bytes are kept whole as
// read; a line points into them until it is edited, and only then gets a
// string of its own.  So opening a file of many megabytes costs one read and
// one scan for line ends, and every line not edited is written back exactly.
// The lines are kept in chunks, so that adding or removing one in a file of
// a million lines is as quick as at its end.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chunked_list.h"
#include "file_bytes.h"
#include "line_entry.h"

namespace velt::ed {

std::string_view EndingBytes(Ending ending);

// A place in the text: a line and a byte of it, both counted from 0.
struct Position {
  std::size_t line = 0;
  std::size_t col = 0;
  bool operator==(const Position&) const = default;
};

class TextBuffer;

// The lines as they stood at one moment, kept apart from the text's later
// changes, to be read on other threads while the text is edited.  Its
// unedited lines are read from the text's original bytes: it must not
// outlive the text.
class TextSnapshot {
 public:
  std::size_t LineCount() const { return lines_.size(); }
  // Calls `visit(text, edited)` for the lines [from, to).
  template <class Visit>
  void VisitLines(std::size_t from, std::size_t to, Visit&& visit) const;

 private:
  friend class TextBuffer;
  std::string_view original_;
  ChunkedList<LineEntry> lines_;
  std::vector<std::string> owned_;
};

class TextBuffer {
 public:
  TextBuffer();  // an empty file: one empty line without an ending
  static TextBuffer FromBytes(FileBytes bytes);
  static TextBuffer FromBytes(std::string_view bytes) { return FromBytes(FileBytes::Copy(bytes)); }

  std::size_t LineCount() const { return lines_.size(); }
  std::string_view Text(std::size_t line) const;
  Ending EndingOf(std::size_t line) const { return lines_[line].ending(); }
  // The ending a new line break gets: the first one the file had, else LF.
  Ending DefaultEnding() const { return defaultEnding_; }

  // The line's bytes as a string of its own, to be changed in place.
  std::string& Edit(std::size_t line);
  void SetEnding(std::size_t line, Ending ending);
  // Inserts a line before `line` (LineCount() appends).
  void InsertLine(std::size_t line, std::string text, Ending ending);
  void EraseLine(std::size_t line);

  // Whether the line is the buffer's own now: edited, or put in, since the
  // file was read.
  bool Edited(std::size_t line) const { return lines_[line].edited(); }
  // Calls `visit(text, edited)` for the lines [from, to).
  template <class Visit>
  void VisitLines(std::size_t from, std::size_t to, Visit&& visit) const;
  // The bytes as read, which unedited lines point into: they stay as they
  // are as long as the buffer lives.
  std::string_view OriginalBytes() const { return original_.view(); }
  // Counts every change to the lines, so that what was worked out from
  // them can tell whether they are still as they were.
  std::size_t Version() const { return version_; }
  TextSnapshot Snapshot() const;

  // Hands the file's bytes to `sink` in order, in as few pieces as the
  // unedited runs allow; stops and returns false when the sink does.
  bool WriteTo(const std::function<bool(std::string_view)>& sink) const;
  std::string Bytes() const;

  // The file the text was read from, while it still holds the bytes read
  // (FileBytes); where a piece that WriteTo handed over lies in those
  // bytes, when it is theirs; and closing the file, once it is saved over.
  int UnchangedOrigin() const { return original_.UnchangedOrigin(); }
  std::optional<std::size_t> OffsetInOriginal(std::string_view piece) const;
  void ForgetOrigin() { original_.ForgetOrigin(); }

 private:
  std::int32_t NewOwned(std::string text);

  FileBytes original_;
  ChunkedList<LineEntry> lines_;
  std::vector<std::string> owned_;
  std::vector<std::int32_t> freeOwned_;
  Ending defaultEnding_ = Ending::Lf;
  std::size_t version_ = 0;
};

template <class Visit>
void TextSnapshot::VisitLines(std::size_t from, std::size_t to, Visit&& visit) const {
  lines_.VisitRange(from, to, [&](const LineEntry& l) {
    if (l.edited())
      visit(std::string_view(owned_[static_cast<std::size_t>(l.own())]), true);
    else
      visit(original_.substr(l.start(), l.length()), false);
  });
}

template <class Visit>
void TextBuffer::VisitLines(std::size_t from, std::size_t to, Visit&& visit) const {
  const std::string_view original = original_.view();
  lines_.VisitRange(from, to, [&](const LineEntry& l) {
    if (l.edited())
      visit(std::string_view(owned_[static_cast<std::size_t>(l.own())]), true);
    else
      visit(original.substr(l.start(), l.length()), false);
  });
}

}  // namespace velt::ed
