// A big UTF-8 file is shown at once in the reading of the pages around the
// view, while the rest is scanned meanwhile: where the rest turns out not
// to be UTF-8 (one byte in its last megabyte), the file is shown again as
// PC text from the same line, and row 25 says so; where it is UTF-8
// throughout, or the pages shown are not, nothing changes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "list_harness.h"
#include "screen_layout.h"
#include "shown_file.h"

namespace velt::list::test {
namespace {

const std::string kNote = " The file is not UTF-8 throughout; shown as PC text.";

// Sixteen MiB of records, every tenth with a name beyond ASCII; `bad` put
// in 300 KB before the end.
std::string BigNames(const std::string& bad) {
  std::string text;
  for (int n = 1; text.size() < (16u << 20); ++n)
    text += (n % 10 == 0 ? "M\xC3\xBCller " : "Miller ") + std::to_string(n) + "\n";
  if (!bad.empty()) text.replace(text.size() - 300000, bad.size(), bad);
  return text;
}

class ViewerBigUtf8 : public ::testing::Test {
 protected:
  // The first key comes at once; at every wait after it, the verdict is
  // given time to come, up to five seconds.
  void RunWaitingForTheVerdict(const std::string& text, const Inputs& keys) {
    run.utf8 = true;
    run.keyboard.oneByOne = true;
    int polls = 0;
    run.keyboard.onAwait = [&] {
      if (run.waits.empty()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return ++polls < 2500;
    };
    ASSERT_FALSE(run.Run({folder.Write("names", text)}, keys));
  }
  TempFolder folder;
  ListRun run;
};

// Line 30 of the file, the 7th of the second page, is "Müller 30".
constexpr int kMullerRow = kFirstTextRow + 6;

TEST_F(ViewerBigUtf8, OneBadByteInTheLastMegabyteTurnsItToPcTextWhereItStood) {
  RunWaitingForTheVerdict(BigNames("\x82"), {key::PgDn, key::PgDn});
  ASSERT_GE(run.waits.size(), 2u);
  EXPECT_EQ(run.shows.front().Text(kFirstTextRow + 9, 1, 10), "M\x81ller 10 ") << "UTF-8 at first";
  const Video& after = run.waits[1];  // the verdict came after the first PgDn
  EXPECT_EQ(after.Text(kFirstTextRow, 1, 10), "Miller 24 ") << "the same line on top";
  EXPECT_EQ(after.Text(kMullerRow, 1, 10), "M\xC3\xBCller 30") << "byte by byte";
  EXPECT_EQ(after.Text(kKeyRow, 1, static_cast<int>(kNote.size())), kNote);
  EXPECT_NE(run.video.Text(kKeyRow, 1, static_cast<int>(kNote.size())), kNote) << "the next key clears it";
  EXPECT_EQ(run.video.Text(kFirstTextRow, 1, 10), "Miller 47 ");
}

TEST_F(ViewerBigUtf8, WhereTheRestAgreesNothingChanges) {
  RunWaitingForTheVerdict(BigNames(""), {key::PgDn, key::PgDn});
  ASSERT_GE(run.waits.size(), 2u);
  EXPECT_EQ(run.shows.front().Text(kFirstTextRow + 9, 1, 10), "M\x81ller 10 ");
  for (const Video& shown : run.shows) {
    EXPECT_EQ(shown.Text(kKeyRow, 1, static_cast<int>(kNote.size())).find("UTF-8"), std::string::npos);
  }
  EXPECT_EQ(run.waits[1].Text(kMullerRow, 1, 10), "M\x81ller 30 ");
}

// A bad byte on the page shown decides at once: no UTF-8 is ever shown,
// and there is no note, since nothing changed.
TEST_F(ViewerBigUtf8, ABadByteOnThePageShownDecidesAtOnce) {
  std::string text = BigNames("");
  text.replace(0, 1, "\x82");
  RunWaitingForTheVerdict(text, {key::PgDn});
  EXPECT_EQ(run.shows.front().Text(kFirstTextRow + 9, 1, 10), "M\xC3\xBCller 10");
  for (const Video& shown : run.shows) {
    EXPECT_EQ(shown.Text(kKeyRow, 1, static_cast<int>(kNote.size())).find("UTF-8"), std::string::npos);
  }
}

// A file that grows while its rest is scanned: the scan ends before the
// file is mapped anew, and what was appended counts as ever.
TEST(ShownBigFile, AFileThatGrowsWhileItsRestIsScannedCountsWhatCame) {
  TempFolder folder;
  const std::string path = folder.Write("names", BigNames(""));
  ShownFile file(path, true);
  file.CountFurther(file.bytes().size());
  const std::string_view first = file.lines().Line(*file.lines().StartOfLine(9));
  ASSERT_EQ(first, "M\xC3\xBCller 10");
  EXPECT_EQ(file.ReadingOf(first), tools::Encoding::Utf8);
  ASSERT_TRUE(file.RestToScan());
  file.ScanTheRest();
  EXPECT_GE(file.VerdictFd(), 0) << "the rest is scanned meanwhile";
  std::ofstream(path, std::ios::app) << "PC's \x82\n";
  EXPECT_EQ(file.Refresh(), ShownFile::Change::Grown);
  EXPECT_EQ(file.VerdictFd(), -1);
  EXPECT_EQ(file.Reading(), tools::Encoding::PcText);
  EXPECT_EQ(file.ReadingOf(file.lines().Line(*file.lines().StartOfLine(9))), tools::Encoding::PcText);
}

}  // namespace
}  // namespace velt::list::test
