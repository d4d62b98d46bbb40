// libFuzzer target for list's line index: on any bytes, alone or spread so
// that the text spans several of the index's counted blocks, the lines found
// forward from the first and back from the last are the lines a plain split
// gives (a line feed ends a line; a last line without one is a line too),
// each without LF or CR LF; every byte lies in the line StartOf names; and
// counted on in steps of any size, each step reaches as far as asked and
// ends on a block or the end, and the count and the numbers of lines, as
// far as counted, are those of the split.  The first byte chooses the
// spread and the steps; the rest is the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "line_index.h"

namespace {

using velt::list::LineIndex;
constexpr std::size_t kBlock = LineIndex::kBlockBytes;

void Check(bool ok) {
  if (!ok) std::abort();
}

struct ReferenceLine {
  std::size_t start;
  std::string_view text;  // without the ending
};

std::vector<ReferenceLine> ReferenceLines(std::string_view text) {
  std::vector<ReferenceLine> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t feed = text.find('\n', start);
    if (feed == std::string_view::npos) {
      lines.push_back({start, text.substr(start)});
      break;
    }
    const std::size_t end = feed > start && text[feed - 1] == '\r' ? feed - 1 : feed;
    lines.push_back({start, text.substr(start, end - start)});
    start = feed + 1;
  }
  return lines;
}

// One text in sixteen spans several blocks: copies of the piece across
// their ends, long lines of filler between them.
std::string Spread(std::string_view piece, std::uint8_t choice) {
  std::string text(piece);
  for (std::size_t end = kBlock; (choice & 0x0F) == 0x0F && end <= 2 * kBlock; end += kBlock) {
    text.resize(std::max(text.size(), end - piece.size() / 2), 'x');
    text += piece;
  }
  return text;
}

void CheckWalks(const LineIndex& index, const std::vector<ReferenceLine>& lines, std::uint32_t state) {
  const std::string_view text = index.text();
  std::size_t found = 0;
  for (std::size_t at = text.empty() ? LineIndex::npos : 0; at != LineIndex::npos; at = index.Next(at), ++found)
    Check(found < lines.size() && at == lines[found].start && index.Line(at) == lines[found].text);
  Check(found == lines.size());
  if (lines.empty()) return Check(index.LastStart() == LineIndex::npos);
  std::size_t back = lines.size() - 1, at = index.LastStart();
  for (; at != 0; at = index.Previous(at), --back) Check(back > 0 && at == lines[back].start);
  Check(back == 0);
  for (int q = 0; q < 64; ++q) {
    state = state * 1103515245u + 12345u;
    const std::size_t offset = (state >> 4) % text.size();
    const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                        [](std::size_t at, const ReferenceLine& line) { return at < line.start; });
    Check(index.StartOf(offset) == std::prev(after)->start);
  }
}

// The numbers a few lines have, as far as the count has come.
void CheckNumbers(const LineIndex& index, const std::vector<ReferenceLine>& lines, std::uint32_t state) {
  for (int q = 0; q < 4 && !lines.empty(); ++q) {
    state = state * 1103515245u + 12345u;
    const std::size_t n = q == 0 ? lines.size() - 1 : (state >> 8) % lines.size();
    const auto number = index.Number(lines[n].start);
    Check(number.has_value() == (lines[n].start <= index.Counted()));
    Check(!number || *number == n);
  }
}

void CheckCounting(LineIndex& index, const std::vector<ReferenceLine>& lines, std::uint32_t state) {
  const std::size_t size = index.text().size();
  while (!index.Complete()) {
    state = state * 1103515245u + 12345u;
    const std::size_t before = index.Counted();
    const std::size_t up_to = before + 1 + (state >> 8) % (2 * kBlock);
    const auto [from, to] = index.CountFurther(up_to);
    Check(from == before && to == index.Counted() && to >= std::min(size, up_to) && to <= size);
    Check(to == size || to % kBlock == 0);
    Check(index.Count().has_value() == index.Complete());
    CheckNumbers(index, lines, state);
  }
  Check(index.CountFurther(size + 1) == std::make_pair(size, size));
  Check(index.Count() == lines.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t choice = data[0];
  const std::string text = Spread({reinterpret_cast<const char*>(data + 1), size - 1}, choice);
  const std::vector<ReferenceLine> lines = ReferenceLines(text);
  std::size_t feeds = 0;
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at) ++feeds;
  Check(lines.size() == feeds + (!text.empty() && text.back() != '\n' ? 1 : 0));

  LineIndex index(text);
  CheckWalks(index, lines, choice);
  CheckNumbers(index, lines, choice);
  CheckCounting(index, lines, choice);
  return 0;
}
