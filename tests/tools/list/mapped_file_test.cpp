#include "list/mapped_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "list_harness.h"

namespace velt::list::test {
namespace {

TEST(MappedFile, GivesTheBytesOfAFile) {
  TempFolder folder;
  const std::string bytes("line\r\n\0\xff", 8);
  const MappedFile file = MappedFile::Open(folder.Write("data", bytes));
  ASSERT_TRUE(file.ok()) << file.error();
  EXPECT_EQ(file.bytes(), bytes);
}

TEST(MappedFile, EmptyFileIsReadableAndHasNoBytes) {
  TempFolder folder;
  const MappedFile file = MappedFile::Open(folder.Write("empty", ""));
  EXPECT_TRUE(file.ok());
  EXPECT_TRUE(file.bytes().empty());
}

TEST(MappedFile, FilesThatCannotBeShownGiveTheReason) {
  TempFolder folder;
  ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);  // must not wait for a writer
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {folder.Path("missing"), std::strerror(ENOENT)},
      {folder.path(), std::strerror(EISDIR)},
      {folder.Path("pipe"), "Not a regular file"},
  };
  for (const auto& c : cases) {
    const MappedFile file = MappedFile::Open(c.path);
    EXPECT_FALSE(file.ok()) << c.path;
    EXPECT_EQ(file.error(), c.reason) << c.path;
    EXPECT_TRUE(file.bytes().empty());
  }
}

TEST(MappedFile, MovedMappingStaysValid) {
  TempFolder folder;
  MappedFile first = MappedFile::Open(folder.Write("a", "alpha"));
  MappedFile second = std::move(first);
  EXPECT_EQ(second.bytes(), "alpha");
  second = MappedFile::Open(folder.Write("b", "beta"));
  EXPECT_EQ(second.bytes(), "beta");
}

}  // namespace
}  // namespace velt::list::test
