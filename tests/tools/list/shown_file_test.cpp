// A file shown while another program writes it: what grows keeps what was
// counted and read of it, anything else starts afresh.
#include "shown_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "list_harness.h"
#include "mapped_file.h"

namespace velt::list::test {
namespace {

using tools::Encoding;

void Append(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::app) << bytes; }

void CountAll(ShownFile& file) {
  while (!file.lines().Complete()) file.CountFurther(file.bytes().size());
}

TEST(ShownFile, AFileThatGrowsKeepsItsCountedLines) {
  TempFolder folder;
  const std::string path = folder.Write("log", NumberedLines("log", 20000));
  ShownFile file(path, true);
  CountAll(file);
  const std::size_t counted = file.lines().Counted();
  EXPECT_EQ(file.Refresh(), ShownFile::Change::None);
  Append(path, "log line 20001\n");
  EXPECT_EQ(file.Refresh(), ShownFile::Change::Grown);
  EXPECT_EQ(file.lines().Counted(), counted / LineIndex::kBlockBytes * LineIndex::kBlockBytes);
  EXPECT_GT(file.lines().Counted(), 0u);
  CountAll(file);
  EXPECT_EQ(file.lines().Count(), 20001u);
  EXPECT_EQ(file.lines().Line(*file.lines().StartOfLine(20000)), "log line 20001");
}

TEST(ShownFile, AFileCutShortIsIndexedAfresh) {
  TempFolder folder;
  const std::string path = folder.Write("log", NumberedLines("log", 20000));
  ShownFile file(path, true);
  CountAll(file);
  ASSERT_EQ(::truncate(path.c_str(), 9), 0);  // "log line " left
  EXPECT_EQ(file.Refresh(), ShownFile::Change::Rewritten);
  EXPECT_EQ(file.lines().Counted(), 0u);
  CountAll(file);
  EXPECT_EQ(file.lines().Count(), 1u);
}

// The reading is the one rule's on the whole file as it is now: read on
// from where it was read to, so that a writer's half-written character
// makes the file PC text only until its last byte comes.
TEST(ShownFile, TheReadingFollowsWhatIsAppended) {
  TempFolder folder;
  const std::string path = folder.Write("log", "plain\n");
  ShownFile file(path, true);
  EXPECT_EQ(file.Reading(), Encoding::PcText);
  const struct {
    std::string appended;
    Encoding reading;
    // clang-format off
  } steps[] = {
      {"Jos\xC3", Encoding::PcText},  // half of é
      {"\xA9\n", Encoding::Utf8},
      {"more plain\n", Encoding::Utf8},
      {"\xE5\xBC", Encoding::PcText},
      {"\xA0\n", Encoding::Utf8},
      {"PC's \x82\n", Encoding::PcText},
      {"\xC3\xA9\n", Encoding::PcText},  // never UTF-8 again
  };
  // clang-format on
  for (const auto& step : steps) {
    Append(path, step.appended);
    ASSERT_EQ(file.Refresh(), ShownFile::Change::Grown);
    EXPECT_EQ(file.Reading(), step.reading) << ::testing::PrintToString(step.appended);
  }
  ShownFile anew(path, true);
  EXPECT_EQ(anew.Reading(), Encoding::PcText);
  ShownFile onAsciiTerminal(path, false);
  EXPECT_EQ(onAsciiTerminal.Reading(), Encoding::PcText);
}

TEST(MappedFileAtPath, TellsThisFileAnotherOrNone) {
  TempFolder folder;
  const std::string path = folder.Write("log", "one\n");
  const MappedFile file = std::move(MappedFile::Open(path).value());
  EXPECT_EQ(file.WhatIsAt(path), MappedFile::AtPath::ThisFile);
  folder.Write("log.new", "two\n");
  ASSERT_EQ(::rename(folder.Path("log.new").c_str(), path.c_str()), 0);
  EXPECT_EQ(file.WhatIsAt(path), MappedFile::AtPath::AnotherFile);
  ASSERT_EQ(::unlink(path.c_str()), 0);
  EXPECT_EQ(file.WhatIsAt(path), MappedFile::AtPath::Nothing);
  ASSERT_FALSE(MappedFile::Open(path).ok());
  const ShownFile missing(path, true);
  EXPECT_EQ(missing.file().WhatIsAt(path), MappedFile::AtPath::Nothing);
  folder.Write("log", "three\n");
  EXPECT_EQ(missing.file().WhatIsAt(path), MappedFile::AtPath::AnotherFile);
}

}  // namespace
}  // namespace velt::list::test
