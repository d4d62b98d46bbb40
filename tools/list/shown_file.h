#pragma once
// One file of the list while it is on the screen: its mapped bytes (or the
// reason it cannot be read) and the index of its lines.
#include <string>
#include <string_view>

#include "list/line_index.h"
#include "list/mapped_file.h"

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

 private:
  MappedFile file_;
  LineIndex lines_;  // refers to file_'s mapping
};

}  // namespace velt::list
