#pragma once
// Finding a string without regard to case: ASCII letters and the accented
// letters of code page 437 that have both cases.
#include <cstddef>
#include <memory>
#include <string_view>

namespace velt::list {

// The byte with its case folded to upper case.
unsigned char FoldCase(unsigned char ch);

// The first place at or after `from` where `needle` stands in `text`, or
// npos.  An empty needle is never found.
std::size_t FindFolded(std::string_view text, std::string_view needle, std::size_t from);

// The last place in [from, before) where `needle` stands in `text` (the
// match may run on past `before`), or npos.
std::size_t FindFoldedBackward(std::string_view text, std::string_view needle, std::size_t from, std::size_t before);

// The same for a needle made ready once, for a search that goes on from
// place to place.
class FoldedNeedle {
 public:
  explicit FoldedNeedle(std::string_view needle);
  std::size_t Find(std::string_view text, std::size_t from) const;
  std::size_t FindBackward(std::string_view text, std::size_t from, std::size_t before) const;

 private:
  std::shared_ptr<const class Probe> probe_;  // null for an empty needle
  std::size_t size_;
};

}  // namespace velt::list
