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
};

}  // namespace velt::ed
