#pragma once
// The lines of a text, found by their starts: the line after a line, the
// one before it and the line that holds a byte are found by looking only
// at the bytes in between, so the last page of a file of a gigabyte comes
// as fast as the first.  A line's number needs the line feeds before it
// counted; they are counted a stretch at a time, when there is time, and
// one number is kept for every block counted, so that a number costs at
// most a block's count once it is known.
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace velt::list {

class LineIndex {
 public:
  static constexpr std::size_t npos = std::string_view::npos;
  // Counted between two numbers kept.
  static constexpr std::size_t kBlockBytes = 64 * 1024;
  // Counted at a time: about a millisecond's work.
  static constexpr std::size_t kStretchBytes = 32 * kBlockBytes;

  explicit LineIndex(std::string_view text);

  // Starts are byte offsets of lines; an empty text has none, and a last
  // line without an ending is a line.
  // The start of the line after the one at `start`, or npos after the last.
  std::size_t Next(std::size_t start) const;
  // The start of the line before the one at `start`, which must not be 0.
  std::size_t Previous(std::size_t start) const;
  // The start of the line that holds byte `offset` of the text.
  std::size_t StartOf(std::size_t offset) const;
  // The start of the last line, or npos for an empty text.
  std::size_t LastStart() const;
  // The line at `start` without its LF, and without the CR of a CR LF.
  std::string_view Line(std::size_t start) const;

  // The number (from 0) of the line at `start`, once counted that far.
  std::optional<std::size_t> Number(std::size_t start) const;
  // The start of the line numbered `number` (from 0), or npos when the
  // text has fewer lines, once counted that far.
  std::optional<std::size_t> StartOfLine(std::size_t number) const;
  // How many lines the text has, once counted through.
  std::optional<std::size_t> Count() const;
  // Counts on to `upTo`, or a stretch when that is further, and gives the
  // bytes it read, [from, to): an empty range when counted that far.
  std::pair<std::size_t, std::size_t> CountFurther(std::size_t upTo);
  // How far the line feeds are counted.
  std::size_t Counted() const { return counted_; }
  bool Complete() const { return counted_ == text_.size(); }
  // The text grown at its end, its bytes before as they were: what was
  // counted stays counted.
  void Grow(std::string_view text);

  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
  std::vector<std::size_t> feedsBefore_;  // [b]: the line feeds before block b
  std::size_t counted_ = 0;               // a whole number of blocks, or the text's size
};

}  // namespace velt::list
