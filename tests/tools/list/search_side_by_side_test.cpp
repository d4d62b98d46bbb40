// A search cut into pieces on several threads finds what one thread going
// through the whole stretch finds: the first match forwards, the last one
// backwards, a match across the cut between two pieces too, and nothing
// that starts outside the stretch asked for.
#include "search_side_by_side.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace velt::list {
namespace {

using tools::Encoding;
constexpr auto kNoneFound = std::string_view::npos;
constexpr std::size_t kMiB = std::size_t{1} << 20;

// Five MiB of lines without the needle, and the needle put in at `places`.
std::string TextWith(const std::string& needle, const std::vector<std::size_t>& places) {
  std::string text;
  while (text.size() < 5 * kMiB) text += "filler line of records, nothing to find here\n";
  for (const std::size_t at : places) text.replace(at, needle.size(), needle);
  return text;
}

struct Stretch {
  const char* name;
  std::vector<std::size_t> places;  // where the needle stands
  std::size_t from, to;             // the stretch searched
};

TEST(SearchSideBySide, FindsWhatOneThreadFinds) {
  const Stretch cases[] = {
      {"none", {}, 0, 5 * kMiB},
      {"one in a later piece", {3 * kMiB + 17}, 0, 5 * kMiB},
      {"across the cut between pieces", {2 * kMiB - 3}, 0, 5 * kMiB},
      {"two: the first and the last differ", {kMiB + 5, 4 * kMiB + 9}, 0, 5 * kMiB},
      {"in the first piece and the last", {10, 5 * kMiB - 40}, 0, 5 * kMiB},
      {"a stretch that starts past one", {100, 3 * kMiB}, 200, 5 * kMiB},
      {"one that starts before the stretch's end and runs past it", {2 * kMiB - 2}, 0, 2 * kMiB},
      {"one that starts at the stretch's end is outside it", {2 * kMiB}, 0, 2 * kMiB},
  };
  const std::string needles[] = {"NeEdLe", "M\xC3\xBCller"};  // ASCII, and beyond ASCII in UTF-8
  for (const std::string& typed : needles) {
    const auto pattern = FilePattern::Make(typed, true, Encoding::Utf8);
    ASSERT_TRUE(pattern);
    for (const Stretch& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + typed);
      const std::string text = TextWith(typed, c.places);
      std::size_t first = kNoneFound, last = kNoneFound;  // as one thread finds them
      for (const std::size_t at : c.places) {
        if (at < c.from || at >= c.to) continue;
        first = std::min(first, at);
        last = last == kNoneFound ? at : std::max(last, at);
      }
      std::atomic<std::size_t> searched{0};
      const Searched count = [&](std::size_t a, std::size_t b) { searched += b - a; };
      const StopWanted never = [] { return false; };
      EXPECT_EQ(FindForwardSideBySide(text, *pattern, c.from, c.to, count, never).at, first);
      EXPECT_EQ(FindBackwardSideBySide(text, *pattern, c.from, c.to, count, never).at, last);
      if (c.places.empty()) {
        EXPECT_EQ(searched.load(), 4 * (c.to - c.from)) << "every piece searched, and said, then the whole";
      }
    }
  }
}

}  // namespace
}  // namespace velt::list
