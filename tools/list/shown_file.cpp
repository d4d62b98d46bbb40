#include "shown_file.h"

#include <algorithm>

#include "common/text/whole_file_scan.h"

namespace velt::list {

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

}  // namespace

tools::Encoding ShownFile::ReadingOf(std::string_view line) {
  if (!utf8_ || IsAscii(line)) return tools::Encoding::kPcText;
  if (!reading_) reading_ = ReadAll();
  return *reading_;
}

tools::Encoding ShownFile::ReadAll() {
  // Each stretch's pages are let go once read, so that a UTF-8 file of a
  // gigabyte is never held whole.
  return tools::EncodingOf(
      tools::ScanWholeFile(file_.bytes(), [this](std::size_t from, std::size_t to) { file_.Forget(from, to); }));
}

}  // namespace velt::list
