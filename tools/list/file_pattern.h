#pragma once
// What a search looks for, as one file reads: the text typed, in the
// file's own reading, found without regard to case.  In PC text, and for
// a text of ASCII alone in either reading, bytes compare through code page
// 437's fold, sixteen places at a time; a text beyond ASCII in a UTF-8 file
// compares by its characters' simple upper case, as the editor's find does.
// A text that must stand within a field of the records ("port:048") is
// found only where it does, by the field's columns in its line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/text_encoding.h"
#include "records/record_layout.h"
#include "text_search.h"

namespace velt::list {

class FilePattern {
 public:
  // `typed` as the keyboard gave it: UTF-8 when `typedUtf8`, else PC codes.
  // Nothing when one of its characters has no code in `reading` (a "€" in
  // a file of PC text): then it cannot stand in that file.
  static std::optional<FilePattern> Make(std::string_view typed, bool typedUtf8, tools::Encoding reading,
                                         const RecordField* field = nullptr);
  // ASCII is the same in either reading, so its file's reading is not needed.
  static bool SameInEveryReading(std::string_view typed);

  // The first match that starts at or after `from`, or npos.
  std::size_t Next(std::string_view text, std::size_t from) const;
  // The last match that starts in [from, before), or npos; it may run on
  // past `before`.
  std::size_t Previous(std::string_view text, std::size_t from, std::size_t before) const;
  // How many bytes the match at `at` takes.
  std::size_t LengthAt(std::string_view text, std::size_t at) const;
  // The most bytes a match can take.
  std::size_t MaxLength() const;

 private:
  FilePattern(std::string bytes, tools::Encoding reading, const RecordField* field);
  std::size_t AnyNext(std::string_view text, std::size_t from) const;
  std::size_t AnyPrevious(std::string_view text, std::size_t from, std::size_t before) const;
  // Where in its line the match at `at` stands: 0 within the field, else
  // where a match within it could start next (npos for none in the line).
  std::size_t OutsideField(std::string_view text, std::size_t at) const;

  std::string bytes_;      // in the file's reading
  FoldedNeedle needle_;    // the bytes made ready for finding
  std::u32string folded_;  // UTF-8 beyond ASCII: its characters folded; else empty
  tools::Encoding reading_;
  const RecordField* field_;  // null: anywhere
};

}  // namespace velt::list
