// Reading the file to edit: every byte of files of sizes on both sides of
// the read boundaries and of the pieces read side by side, and a file that
// tells no size, read to its end.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "file_store.h"
#include "harness/temp_folder.h"

namespace velt::ed {
namespace {

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(static_cast<unsigned>(size));
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

TEST(Load, EveryByteOfTheFileWhateverItsSize) {
  velt::test::TempFolder folder;
  // Past 16 MiB a file is read in pieces side by side, past 32 MiB into
  // room of its own.
  for (const std::size_t size :
       {0u, 1u, 4095u, 4096u, 4097u, 65536u, 65537u, (1u << 20) + 3, (16u << 20) + 1, (48u << 20) + 5}) {
    SCOPED_TRACE(size);
    const std::string bytes = RandomBytes(size);
    const Result<LoadedFile> loaded = ReadTextFile(folder.Write("WIRDAT", bytes));
    ASSERT_TRUE(loaded.ok());
    EXPECT_TRUE(loaded.value().existed);
    EXPECT_TRUE(loaded.value().bytes.view() == bytes);
  }
}

// The kernel's files say a size of 0 and hold more: the read goes on to
// the end rather than stopping at the size.
TEST(Load, AFileThatTellsNoSizeIsReadToItsEnd) {
  const std::string path = "/proc/version";
  std::ifstream in(path);
  std::stringstream whole;
  whole << in.rdbuf();
  ASSERT_FALSE(whole.str().empty());
  const Result<LoadedFile> loaded = ReadTextFile(path);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value().bytes.view(), whole.str());
}

}  // namespace
}  // namespace velt::ed
