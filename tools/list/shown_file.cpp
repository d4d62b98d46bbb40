#include "shown_file.h"

#include <algorithm>

#include "common/side_by_side.h"
#include "common/whole_file_scan.h"

namespace velt::list {

namespace {

// The file is read in stretches, side by side, and each stretch's pages
// are let go once read, so that a UTF-8 file of a gigabyte is read in a
// fraction of the time one thread takes and never held whole.
constexpr std::size_t kStretch = std::size_t{4} << 20;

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
  return tools::EncodingOf(tools::ScanInStretches(file_.bytes(), kStretch, tools::ThreadsForBigFiles(),
                                                  [this](std::size_t from, std::size_t to) { file_.Forget(from, to); }));
}

}  // namespace velt::list
