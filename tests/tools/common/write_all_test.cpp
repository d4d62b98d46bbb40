// Writing a whole buffer: through a pipe that takes it in pieces, at an
// offset, and the failure with the system's reason.
#include "common/files/write_all.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <future>

#include "harness/child_process.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

std::string ReadToEnd(int fd) {
  std::string bytes;
  char chunk[4096];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) bytes.append(chunk, static_cast<std::size_t>(n));
  return bytes;
}

TEST(WriteAll, APipeGetsEveryByteThoughItTakesThemInPieces) {
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  std::string bytes;
  // 4096 is 14 more than a multiple of 26, so neighbouring chunks of that size begin with
  // different letters and a swap would show.
  for (int i = 0; i < 300000; ++i) bytes += static_cast<char>('a' + i % 26);  // more than a pipe holds
  // Must be reading before the write starts, as a full pipe blocks WriteAll. A deferred task would
  // not run until get(), which would then never be reached.
  auto reader = std::async(std::launch::async, [fd = fds[0]] { return ReadToEnd(fd); });
  const Status written = WriteAll(fds[1], bytes);
  ::close(fds[1]);
  EXPECT_TRUE(written.ok()) << written.Text();
  // get() returns only because the write end is closed by now; until then ReadToEnd sees no end of
  // file.
  EXPECT_EQ(reader.get(), bytes);
  ::close(fds[0]);
}

TEST(WriteAll, AtAnOffsetTheFilesPositionStays) {
  velt::test::TempFolder folder;
  folder.Write("OUT", "0123456789");
  const int fd = ::open(folder.Path("OUT").c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(WriteAllAt(fd, "abc", 4).ok());
  EXPECT_TRUE(WriteAll(fd, "X").ok());
  ::close(fd);
  // abc replaces 456 and the position stays 0, so X replaces the 0. Had it moved to 7, the file
  // would hold 0123abcX89.
  EXPECT_EQ(folder.Read("OUT"), "X123abc789");
}

TEST(WriteAll, AFailureKeepsTheSystemsReason) {
  velt::test::TempFolder folder;
  folder.Write("IN", "x");
  // Writing to a read-only descriptor fails with EBADF even for root.
  const int fd = ::open(folder.Path("IN").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  for (const Status& failed : {WriteAll(fd, "abc"), WriteAllAt(fd, "abc", 0)}) {
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.err(), EBADF);
  }
  ::close(fd);
  EXPECT_EQ(folder.Read("IN"), "x");
}

}  // namespace
}  // namespace velt::tools
