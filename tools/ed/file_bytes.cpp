#include "file_bytes.h"

#include <algorithm>

namespace velt::ed {

FileBytes::FileBytes(std::size_t capacity)
    : data_(static_cast<char*>(::operator new[](std::max<std::size_t>(capacity, 1), kPage))), capacity_(capacity) {}

FileBytes FileBytes::Copy(std::string_view bytes) {
  FileBytes copy(bytes.size());
  std::copy(bytes.begin(), bytes.end(), copy.unfilled());
  copy.Filled(bytes.size());
  return copy;
}

void FileBytes::Grow(std::size_t capacity) {
  if (capacity <= capacity_) return;
  FileBytes larger(capacity);
  std::copy_n(data_.get(), size_, larger.unfilled());
  larger.Filled(size_);
  *this = std::move(larger);
}

}  // namespace velt::ed
