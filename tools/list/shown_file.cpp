#include "shown_file.h"

#include <algorithm>
#include <cstring>

namespace velt::list {

namespace {

// The file is read in stretches that end after a line feed, so that no
// character is cut, and each stretch's pages are let go once read.
constexpr std::size_t kStretch = std::size_t{64} << 20;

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
  const std::string_view all = file_.bytes();
  tools::TextScan whole;
  for (std::size_t from = 0; from < all.size() && whole.utf8;) {
    std::size_t to = std::min(all.size(), from + kStretch);
    if (to < all.size()) {
      const void* feed = std::memchr(all.data() + to, '\n', all.size() - to);
      to = feed == nullptr ? all.size() : static_cast<std::size_t>(static_cast<const char*>(feed) - all.data()) + 1;
    }
    const tools::TextScan part = tools::ScanText(all.substr(from, to - from));
    file_.Forget(from, to);
    whole.ascii = whole.ascii && part.ascii;
    whole.utf8 = part.utf8;
    from = to;
  }
  return tools::EncodingOf(whole);
}

}  // namespace velt::list
