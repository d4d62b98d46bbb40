#pragma once
// Where each line of a text starts, found only as far as it is asked for,
// so that the first page of a file of many megabytes costs one small scan.
#include <cstddef>
#include <string_view>
#include <vector>

namespace velt::list {

class LineIndex {
 public:
  explicit LineIndex(std::string_view text);

  // True when line n (from 0) exists.
  bool HasLine(std::size_t n);
  // Line n without its LF, and without the CR of a CR LF; n must exist.
  std::string_view Line(std::size_t n);
  std::size_t LineStart(std::size_t n);
  // The line that holds byte `offset` of the text, which must be in it.
  std::size_t LineAt(std::size_t offset);
  // Indexes the whole text; an empty text has no lines, and a last line
  // without an ending is a line.
  std::size_t LineCount();

  bool Complete() const { return scanned_ == text_.size(); }
  std::string_view text() const { return text_; }

 private:
  void ScanFurther();

  std::string_view text_;
  std::vector<std::size_t> starts_;
  std::size_t scanned_ = 0;
};

}  // namespace velt::list
