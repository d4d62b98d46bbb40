// Another program cuts the file shown short: list goes on with what is left
// and the other files stay viewable.  A cut takes pages out of the mapping,
// so each run is in a child, where the SIGBUS of a fault ends one test.
#include <unistd.h>

#include <gtest/gtest.h>

#include <ostream>

#include "list_harness.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

// Many pages, so that a cut takes pages that were shown.
const std::string kBig = NumberedLines("big", 3000);
const std::string kOther = NumberedLines("other", 5);

// The first `lines` lines of kBig.
std::size_t BytesOfLines(int lines) {
  std::size_t at = 0;
  for (int k = 0; k < lines; ++k) at = kBig.find('\n', at) + 1;
  return at;
}

// Runs list on big and other; at key wait `cutAt` big is cut to its first
// `keep` lines.  Gives every screen from that wait on: status, first text
// row and key row, trimmed, one screen a line.
std::string RunWithCut(const Script& keys, std::size_t cutAt, int keep) {
  return InChild([&] {
    TempFolder folder;
    const std::string big = folder.Write("big", kBig);
    const std::string other = folder.Write("other", kOther);
    ListRun run;
    run.keyboard.onWait = [&] {
      run.waits.push_back(run.video);
      if (run.waits.size() == cutAt + 1 && ::truncate(big.c_str(), static_cast<off_t>(BytesOfLines(keep))) != 0)
        ::_exit(3);
    };
    if (run.Run({big, other}, keys)) return std::string("left");
    std::string seen;
    for (std::size_t i = cutAt; i < run.waits.size(); ++i) {
      for (int row : {kStatusRow, kFirstTextRow, kKeyRow}) {
        std::string text = run.waits[i].RowText(row);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        seen += text + (row == kKeyRow ? "\n" : " | ");
      }
    }
    return seen;
  });
}

const std::string kChanged = "The file was changed by another program; shown as it is now.";

struct Cut {
  const char* name;
  int keep;                          // lines of big left
  Script keys;                       // after the cut
  std::vector<std::string> screens;  // what each screen after the keys holds
};

void PrintTo(const Cut& c, std::ostream* os) { *os << c.name; }

class FileCutShort : public ::testing::TestWithParam<Cut> {};

// The cut comes after the first PgDn, while big's second page stands.
TEST_P(FileCutShort, WhatIsLeftIsShownAndTheOtherFileStaysViewable) {
  const Cut& c = GetParam();
  const std::string seen = RunWithCut(Join({{key::PgDn}, c.keys}), 1, c.keep);
  std::size_t at = seen.find('\n');  // the screen the cut came under
  ASSERT_NE(at, std::string::npos) << seen;
  for (const std::string& screen : c.screens) {
    const std::size_t end = seen.find('\n', at + 1);
    ASSERT_NE(end, std::string::npos) << "too few screens:\n" << seen;
    const std::string line = seen.substr(at + 1, end - at - 1);
    for (std::size_t from = 0, bar; from < screen.size(); from = bar + 1) {
      bar = screen.find('|', from);
      if (bar == std::string::npos) bar = screen.size();
      EXPECT_NE(line.find(screen.substr(from, bar - from)), std::string::npos) << line << "\nin:\n" << seen;
    }
    at = end;
  }
}

INSTANTIATE_TEST_SUITE_P(Cuts, FileCutShort,
                         ::testing::Values(
                             // Nothing left: PgDn goes on into the other file, PgUp comes back.
                             Cut{"ToNothing",
                                 0,
                                 {key::PgDn, key::PgUp},
                                 {"file 2 of 2   lines 1-5 of 5|other line 1", "file 1 of 2   empty file"}},
                             // Less than the page shown: the last page of what is left.
                             Cut{"AboveThePageShown", 10, {key::Down}, {"lines 1-10 of 10|big line 1 |" + kChanged}},
                             // Part of the page shown is left: it stays where it was.
                             Cut{"WithinThePageShown",
                                 30,
                                 {key::Up, key::PgDn},
                                 {"lines 23-30 of 30|big line 23 |" + kChanged, "file 2 of 2|other line 1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cut comes while the string is typed, so the search itself runs into
// the pages that went: it finds its way on into the other file.
TEST(FileCutShortDuringASearch, TheSearchGoesOnIntoTheNextFile) {
  const Script keys = Join({{key::PgDn, "F"}, Keys("other line 3"), {key::Enter, key::PgUp, key::PgUp}});
  const std::string seen = RunWithCut(keys, 3, 0);
  const std::size_t found = seen.find("file 2 of 2   lines 3-5 of 5 | other line 3");
  EXPECT_NE(found, std::string::npos) << seen;
  EXPECT_NE(seen.find("file 1 of 2   empty file", found), std::string::npos) << seen;
}

}  // namespace
}  // namespace velt::list::test
