#pragma once
// A sequence that stays quick to change in its middle while it holds
// millions of items, as the lines of a large file: the items lie in chunks
// of at most kChunkSize, and an index is found by a binary search over where
// each chunk ends.  Inserting or erasing moves the items of one chunk and
// the ends of the chunks after it, never the whole sequence.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace velt::ed {

template <class T>
class ChunkedList {
 public:
  static constexpr std::size_t kChunkSize = 1024;

  std::size_t size() const { return ends_.empty() ? 0 : ends_.back(); }
  bool empty() const { return ends_.empty(); }

  T& operator[](std::size_t index) {
    const auto [chunk, offset] = Locate(index);
    return chunks_[chunk][offset];
  }
  const T& operator[](std::size_t index) const {
    const auto [chunk, offset] = Locate(index);
    return chunks_[chunk][offset];
  }

  void PushBack(T item) {
    if (chunks_.empty() || chunks_.back().size() >= kChunkSize) {
      chunks_.emplace_back().reserve(kChunkSize);
      ends_.push_back(size());
    }
    chunks_.back().push_back(std::move(item));
    ++ends_.back();
  }

  // Inserts before `index`; size() appends.
  void insert(std::size_t index, T item) {
    if (index == size()) return PushBack(std::move(item));
    const auto [chunk, offset] = Locate(index);
    std::vector<T>& items = chunks_[chunk];
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(offset), std::move(item));
    for (std::size_t c = chunk; c < ends_.size(); ++c) ++ends_[c];
    if (items.size() > kChunkSize) Split(chunk);
  }

  void erase(std::size_t index) {
    const auto [chunk, offset] = Locate(index);
    std::vector<T>& items = chunks_[chunk];
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(offset));
    for (std::size_t c = chunk; c < ends_.size(); ++c) --ends_[c];
    if (items.empty()) {
      chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk));
      ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(chunk));
    }
  }

  void clear() {
    chunks_.clear();
    ends_.clear();
  }

  // The list made of chunks filled elsewhere (as the lines of a big file,
  // side by side): none empty, none longer than kChunkSize.
  void AssignChunks(std::vector<std::vector<T>> chunks) {
    chunks_ = std::move(chunks);
    ends_.clear();
    std::size_t end = 0;
    for (const std::vector<T>& items : chunks_) ends_.push_back(end += items.size());
  }

  // Calls `visit` on the items [from, to) in order.
  template <class Visit>
  void VisitRange(std::size_t from, std::size_t to, Visit&& visit) const {
    if (from >= to) return;
    auto [chunk, offset] = Locate(from);
    for (std::size_t n = to - from; n > 0; ++chunk, offset = 0)
      for (; offset < chunks_[chunk].size() && n > 0; ++offset, --n) visit(chunks_[chunk][offset]);
  }

  // Calls `visit` on every item in order while it returns true; false when
  // it stopped early.
  template <class Visit>
  bool VisitWhile(Visit&& visit) const {
    for (const std::vector<T>& items : chunks_)
      for (const T& item : items)
        if (!visit(item)) return false;
    return true;
  }

 private:
  std::pair<std::size_t, std::size_t> Locate(std::size_t index) const {
    const auto end = std::upper_bound(ends_.begin(), ends_.end(), index);
    const auto chunk = static_cast<std::size_t>(end - ends_.begin());
    return {chunk, index - (chunk == 0 ? 0 : ends_[chunk - 1])};
  }

  // A full chunk gives its upper half to a new chunk after it.
  void Split(std::size_t chunk) {
    std::vector<T>& items = chunks_[chunk];
    const auto half = static_cast<std::ptrdiff_t>(items.size() / 2);
    std::vector<T> upper;
    upper.reserve(kChunkSize);
    upper.assign(std::make_move_iterator(items.begin() + half), std::make_move_iterator(items.end()));
    items.erase(items.begin() + half, items.end());
    const std::size_t upperEnd = ends_[chunk];
    ends_[chunk] -= upper.size();
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(upper));
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, upperEnd);
  }

  std::vector<std::vector<T>> chunks_;
  std::vector<std::size_t> ends_;  // ends_[c]: the index just past chunk c's last item
};

}  // namespace velt::ed
