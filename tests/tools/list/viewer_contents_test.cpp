// Whole runs of the viewer on contents that must be safe to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "list_harness.h"
#include "list_screens.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

// Writes files with awkward contents into a temporary folder, runs the whole viewer on them with a
// scripted list of keys and checks the screens it drew. `run.waits` keeps the screen at each wait
// for a key: index 0 is the one before the first key, index n the one after n keys, so adding or
// dropping a key in a script shifts the indexes checked after it. `Run` gives the exit status if
// the viewer left and an empty optional if the keys ran out first; ASSERT_FALSE on it therefore
// demands that the viewer is still running, and a status of 0 would fail it too.
class ViewerContents : public ::testing::Test {
 protected:
  // `at` throws when the run made fewer waits than expected, so a run cut short fails the test
  // instead of reading past the end.
  std::string Status(std::size_t wait = 0) const { return run.waits.at(wait).RowText(kStatusRow); }
  TempFolder folder;
  ListRun run;
};

TEST_F(ViewerContents, EveryByteIsShownAsItsGlyph) {
  // 64 bytes a line, LF and tab left out; a lone CR is a byte like any other.
  std::string text;
  std::vector<std::string> lines;
  std::string line;
  // An int, since an unsigned char would wrap from 255 to 0 and the loop would not end.
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || b == '\t') continue;
    line.push_back(static_cast<char>(b));
    if (line.size() == 64) {
      lines.push_back(line);
      line.clear();
    }
  }
  // The 254 bytes left make three lines of 64 and this one of 62, which never reaches the length
  // that stores it inside the loop.
  lines.push_back(line);
  for (const auto& l : lines) text += l + "\n";
  ASSERT_FALSE(run.Run({folder.Write("bytes", text)}, {}));
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(run.video.Text(kFirstTextRow + static_cast<int>(i), 1, static_cast<int>(lines[i].size())), lines[i]) << i;
}

TEST_F(ViewerContents, LineEndingsTabsAndFilesWithoutAnEnding) {
  // Tab stops are 8 cells apart: the tab is seven blanks wide after "a" and one after "1234567",
  // and both times the next character lands in column 9. An empty file has no line at all, while a
  // lone LF makes one empty line.
  const struct {
    std::string bytes;
    std::vector<std::string> rows;  // the first text rows, 10 cells each
    std::string status;
  } cases[] = {
      {"dos\r\nline\r\n", {"dos       ", "line      ", "          "}, "lines 1-2 of 2"},
      {"a\tb\n\tc\n1234567\td\n", {"a       b ", "        c ", "1234567 d "}, "lines 1-3 of 3"},
      {"only one line", {"only one l", "          "}, "lines 1-1 of 1"},
      {"cr\rmid\n", {"cr\rmid    "}, "lines 1-1 of 1"},
      {"", {"          ", "          "}, "empty file"},
      {"\n", {"          "}, "lines 1-1 of 1"},
  };
  for (const auto& c : cases) {
    ListRun r;
    ASSERT_FALSE(r.Run({folder.Write("f", c.bytes)}, {}));
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(r.video.Text(kFirstTextRow + static_cast<int>(i), 1, 10), c.rows[i])
          << ::testing::PrintToString(c.bytes) << " row " << i;
    EXPECT_NE(r.video.RowText(kStatusRow).find(c.status), std::string::npos)
        << ::testing::PrintToString(c.bytes) << ": " << r.video.RowText(kStatusRow);
  }
}

TEST_F(ViewerContents, FileThatCannotBeReadShowsTheReasonAndTheOthersStayViewable) {
  const std::vector<std::string> files = {folder.Write("first", "one\n"), folder.Path("missing"), folder.path(),
                                          folder.Write("last", "three\n")};
  // PgDn, Down and End are keys 1 to 3, F is 4, the letters 5 to 9, Enter 10 and the three PgUp 11
  // to 13; the indexes below follow from that. No file here fills a page, so one PgDn or PgUp goes
  // straight to the neighbouring file.
  ASSERT_FALSE(run.Run(
      files,
      Join({{key::PgDn, key::Down, key::End, "F"}, Keys("three"), {key::Enter}, {key::PgUp, key::PgUp, key::PgUp}})));
  const auto& w = run.waits;
  EXPECT_NE(Status(1).find("file 2 of 4   cannot be read"), std::string::npos) << Status(1);
  const std::string reason = files[1] + " cannot be read: " + std::strerror(ENOENT);
  EXPECT_EQ(w[1].Text(kFirstTextRow + 1, 3, static_cast<int>(reason.size())), reason);
  EXPECT_EQ(w[2].Cells(), w[1].Cells());  // Down there: a tone
  EXPECT_EQ(w[3].Cells(), w[1].Cells());  // End too
  const std::string found = w.at(10).RowText(kStatusRow);
  EXPECT_NE(found.find("file 4 of 4"), std::string::npos) << found;  // the search went over both
  EXPECT_EQ(w.at(10).Text(kFirstTextRow, 1, 5), "three");
  EXPECT_NE(w.at(11).RowText(kStatusRow).find("file 3 of 4   cannot be read"), std::string::npos);
  // File 3 is the folder itself, which exists but cannot be read as a file, hence a different
  // error from the missing one.
  EXPECT_NE(w.at(11).RowText(kFirstTextRow + 1).find(std::strerror(EISDIR)), std::string::npos);
  EXPECT_NE(w.at(13).RowText(kStatusRow).find("file 1 of 4"), std::string::npos);
}

// The status says whether every file list came to could be shown; a file
// never paged to is not looked at.
TEST_F(ViewerContents, LeavesWith1WhenAFileItCameToCouldNotBeRead) {
  const std::string good = folder.Write("good", "one\n");
  const std::string other = folder.Write("other", "two\n");
  const std::string missing = folder.Path("missing");
  // In the third case the readable first file is back on the screen when ESC leaves, and the
  // status is still 1: one failure on the way is enough.
  const struct {
    std::vector<std::string> files;
    std::vector<std::string> keys;
    int status;
  } cases[] = {
      {{good, other}, {key::PgDn, "x"}, 0},
      {{missing}, {"x"}, 1},
      {{good, missing, other}, {key::PgDn, key::PgDn, key::PgUp, key::PgUp, key::Esc}, 1},
      {{good, folder.path()}, {key::PgDn, key::PgUp, "X"}, 1},
      {{good, missing}, {"X"}, 0},
  };
  for (const auto& c : cases) {
    ListRun r;
    EXPECT_EQ(r.Run(c.files, c.keys), c.status) << ::testing::PrintToString(c.files);
  }
}

TEST_F(ViewerContents, NoFileToShowSaysSoAndLeavesOnAKey) {
  // "q" only answers the message, and the second key must stay unread, so exactly one wait is
  // kept.
  EXPECT_EQ(run.Run({}, {"q", "never read"}, "WIRDAT*"), 1);
  ASSERT_EQ(run.waits.size(), 1u);
  EXPECT_NE(run.waits[0].RowText(kFirstTextRow + 1).find("No file matches WIRDAT*"), std::string::npos);
  EXPECT_NE(run.waits[0].RowText(kKeyRow).find("Press any key to leave."), std::string::npos);
  EXPECT_TRUE(run.speaker.tones.empty());
}

TEST_F(ViewerContents, FileOfManyMegabytesPagesFindsAndEnds) {
  std::string text;
  text.reserve(40u << 20);
  for (int k = 1; text.size() < (40u << 20); ++k) text += "user" + std::to_string(k) + std::string(60, '.') + "\n";
  // Counted before the last line is added; that one has no LF, so the viewer's total must be
  // `lines + 1`.
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  text += "the end without a line end";
  ASSERT_FALSE(run.Run({folder.Write("big", text)},
                       Join({{key::PgDn, key::End, key::PgUp, key::Home, "F"}, Keys("WITHOUT A"), {key::Enter}})));
  const auto& w = run.waits;
  EXPECT_EQ(w[1].Text(kFirstTextRow, 1, 7), "user24.");
  EXPECT_EQ(w[1].RowText(kStatusRow).find(" of "), w[1].RowText(kStatusRow).find(" of 1"));  // "file 1 of 1" only
  EXPECT_EQ(w[2].Text(kKeyRow - 1, 1, 26), "the end without a line end");
  EXPECT_NE(w[2].RowText(kStatusRow).find(" of " + std::to_string(lines + 1)), std::string::npos) << w[2].RowText(1);
  // Going up a page from the end moves the unterminated last line out of sight, so a "user" line
  // is at the bottom again.
  EXPECT_EQ(w[3].Text(kKeyRow - 1, 1, 4), "user");
  EXPECT_EQ(w[4].Text(kFirstTextRow, 1, 6), "user1.");
  EXPECT_SCREEN(w.back(), {.area = {kFirstTextRow, 1, 1, 80},
                           .text = "the end without a line end",
                           .attrs = "........mmmmmmmmm...............................................................",
                           .legend = kListLegend});
}

TEST_F(ViewerContents, OneHugeLineWithoutAnEnding) {
  std::string text(8u << 20, 'x');
  text += "END";
  ASSERT_FALSE(run.Run({folder.Write("one", text)}, Join({{key::Right, "F"}, Keys("end"), {key::Enter}})));
  const auto& w = run.waits;
  EXPECT_EQ(w[0].Text(kFirstTextRow, 1, 80), std::string(80, 'x'));
  EXPECT_NE(w[0].RowText(kStatusRow).find("lines 1-1 of 1"), std::string::npos);
  // The row looks the same after Right because the line is all x there; only the columns in the
  // status, 9-88 instead of 1-80, show the move by 8.
  EXPECT_EQ(w[1].Text(kFirstTextRow, 1, 80), std::string(80, 'x'));
  EXPECT_NE(w[1].RowText(kStatusRow).find("columns 9-88"), std::string::npos);
  // The match is brought into sight.
  const Video& found = w.back();
  const std::string row = found.RowText(kFirstTextRow);
  const std::size_t at = row.find("END");
  ASSERT_NE(at, std::string::npos) << row;
  // `find` counts from 0 and screen columns from 1.
  EXPECT_EQ(found.AttrAt(kFirstTextRow, static_cast<int>(at) + 1), kMatchAttr);
}

}  // namespace
}  // namespace velt::list::test
