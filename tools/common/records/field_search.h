#pragma once
// Finding a text within one field of the records: in a record file,
// "port:048" finds 048 only where it stands inside the port's columns, the
// field named as the records layer names it, in either case.  Anything
// else, and every text in a file that is not one of records, is found as
// typed, anywhere.  Letters compare in either case, through the case fold
// of the file's reading (common/case_fold.h).
#include <cstddef>
#include <string>
#include <string_view>

#include "common/text/text_encoding.h"
#include "records/record_layout.h"

namespace velt::tools {

// A search as typed, read.
struct SearchText {
  std::string text;                    // what is to be found
  const RecordField* field = nullptr;  // the field it must stand in; null for anywhere
  std::string note;                    // why a "name:" was taken as text, to be said with the result
};

// `records`: the file is taken as records.  A word of letters before the
// first colon that names no field is found as text, with a note; so is
// "port:" with nothing after it.
SearchText ReadSearchText(std::string_view typed, bool records);

// The bytes [from, to) of `line` that the field's columns take; both the
// line's size where the line ends before them.
struct ByteRange {
  std::size_t from = 0;
  std::size_t to = 0;
};
ByteRange FieldBytes(std::string_view line, const RecordField& field, Encoding encoding);

// A search text, ready to be found in the lines of a file.
class TextMatcher {
 public:
  TextMatcher(const SearchText& search, Encoding encoding);
  bool empty() const { return folded_.empty(); }
  const RecordField* field() const { return field_; }

  // The first place at or after byte `from` of `line` where the text
  // stands, within its field; npos when none does.
  std::size_t FindIn(std::string_view line, std::size_t from) const;
  // The last place before byte `before` of `line`; npos when none.
  std::size_t FindLastIn(std::string_view line, std::size_t before) const;
  // How many bytes the match at byte `at` of `line` takes: as many
  // characters as the text has, whatever their case makes their length.
  std::size_t Length(std::string_view line, std::size_t at) const;
  // Whether the text, found at byte `at` of `line` by a search that does
  // not know the fields, lies within its field; always so without one.
  bool Within(std::string_view line, std::size_t at) const;

 private:
  std::u32string folded_;
  const RecordField* field_;
  Encoding encoding_;
};

}  // namespace velt::tools
