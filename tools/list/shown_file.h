#pragma once
// One file of the list while it is on the screen: its mapped bytes (or the
// reason it cannot be read) and the index of its lines.
#include <string>
#include <string_view>

#include "line_index.h"
#include "mapped_file.h"

namespace velt::list {

class ShownFile {
 public:
  explicit ShownFile(const std::string& path) : file_(MappedFile::Open(path)), lines_(file_.bytes()) {}
  ShownFile(const ShownFile&) = delete;
  ShownFile& operator=(const ShownFile&) = delete;

  bool ok() const { return file_.ok(); }
  const std::string& error() const { return file_.error(); }
  std::string_view bytes() const { return file_.bytes(); }
  LineIndex& lines() { return lines_; }
  const LineIndex& lines() const { return lines_; }
  const MappedFile& file() const { return file_; }

  // Counts the line feeds on towards `upTo`, a stretch at most, and lets
  // the pages read go.
  void CountFurther(std::size_t upTo) {
    const auto [from, to] = lines_.CountFurther(upTo);
    file_.Forget(from, to);
  }

  // Maps the file anew when another program has changed its size or cut it
  // short under the mapping; then the lines are indexed from the start
  // again and the result is true.
  bool Refresh() {
    if (!file_.Changed()) return false;
    file_.Remap();
    lines_ = LineIndex(file_.bytes());
    return true;
  }

 private:
  MappedFile file_;
  LineIndex lines_;  // refers to file_'s mapping
};

}  // namespace velt::list
