#include "line_index.h"

#include <algorithm>
#include <cstring>

namespace velt::list {

namespace {
// Each scan covers at least this much, so a small file is indexed at once.
constexpr std::size_t kScanBytes = 64 * 1024;
}  // namespace

LineIndex::LineIndex(std::string_view text) : text_(text) {
  if (!text_.empty()) starts_.push_back(0);
}

void LineIndex::ScanFurther() {
  const std::size_t end = std::min(text_.size(), scanned_ + kScanBytes);
  const char* base = text_.data();
  std::size_t pos = scanned_;
  while (pos < end) {
    const void* hit = std::memchr(base + pos, '\n', end - pos);
    if (hit == nullptr) break;
    pos = static_cast<std::size_t>(static_cast<const char*>(hit) - base) + 1;
    if (pos < text_.size()) starts_.push_back(pos);
  }
  scanned_ = end;
}

bool LineIndex::HasLine(std::size_t n) {
  while (starts_.size() <= n && !Complete()) ScanFurther();
  return n < starts_.size();
}

std::size_t LineIndex::LineStart(std::size_t n) {
  HasLine(n);
  return starts_[n];
}

std::string_view LineIndex::Line(std::size_t n) {
  HasLine(n + 1);  // the next start, or the end of the text, bounds line n
  const std::size_t start = starts_[n];
  std::size_t end = n + 1 < starts_.size() ? starts_[n + 1] : text_.size();
  if (end > start && text_[end - 1] == '\n') {
    --end;
    if (end > start && text_[end - 1] == '\r') --end;
  }
  return text_.substr(start, end - start);
}

std::size_t LineIndex::LineAt(std::size_t offset) {
  while (scanned_ <= offset && !Complete()) ScanFurther();
  const auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return static_cast<std::size_t>(it - starts_.begin()) - 1;
}

std::size_t LineIndex::LineCount() {
  while (!Complete()) ScanFurther();
  return starts_.size();
}

}  // namespace velt::list
