// The checks before a file is read or replaced: only a regular file is
// opened, a read-only one is left alone, and one file by two names is seen.
#include "common/files/file_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "harness/child_process.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

using velt::test::TempFolder;

TEST(FileChecks, OnlyARegularFileIsOpenedAndEveryOtherKindSaysWhat) {
  TempFolder folder;
  folder.Write("WIRDAT", "12345");
  ASSERT_EQ(::mkdir(folder.Path("FOLDER").c_str(), 0755), 0);
  // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo(folder.Path("PIPE").c_str(), 0600), 0);
  struct Case {
    std::string path;
    int err;           // 0 for a kind that has no errno
    std::string text;  // the failure's text; empty when it opens
  };
  // Opening a directory for reading is no error to the system's open call, so a check has to
  // supply EISDIR. A pipe or a device has no errno that fits, so the code stays 0 and the text
  // alone explains.
  const Case cases[] = {
      {folder.Path("WIRDAT"), 0, ""},
      {folder.Path("FOLDER"), EISDIR, "cannot read it: Is a directory"},
      {folder.Path("PIPE"), 0, "cannot read it: not a regular file"},  // and the open does not block
      {"/dev/null", 0, "cannot read it: not a regular file"},
      {folder.Path("missing"), ENOENT, "cannot read it: No such file or directory"},
      {folder.Path("WIRDAT/below"), ENOTDIR, "cannot read it: Not a directory"},
  };
  for (const Case& c : cases) {
    const Result<RegularFile> file = OpenRegularFile(c.path, "cannot read it");
    EXPECT_EQ(file.ok(), c.text.empty()) << c.path;
    if (file.ok()) {
      EXPECT_EQ(file.value().info().st_size, 5);
      // The buffer is larger than the 5 bytes in the file, so a result of 5 shows that the read
      // stopped at the file's end.
      char bytes[8];
      EXPECT_EQ(::read(file.value().fd(), bytes, sizeof bytes), 5) << "a blocking read of the whole file";
    } else {
      EXPECT_EQ(file.status().err(), c.err) << c.path;
      EXPECT_EQ(file.status().Text(), c.text);
    }
  }
}

TEST(FileChecks, AFileOpenedIsClosedWhenItGoes) {
  TempFolder folder;
  folder.Write("WIRDAT", "x");
  // The number is kept outside the block so that it can be asked about after its owner is gone.
  int fd = -1;
  {
    Result<RegularFile> file = OpenRegularFile(folder.Path("WIRDAT"), "cannot read it");
    ASSERT_TRUE(file.ok());
    RegularFile moved = std::move(file.value());
    // The -1 keeps the moved-from object from closing a descriptor that now belongs to `moved`.
    EXPECT_EQ(file.value().fd(), -1);
    fd = moved.fd();
    EXPECT_EQ(::fcntl(fd, F_GETFD), FD_CLOEXEC);
  }
  // Nothing may open a file between the block's end and this call, as the system would hand out
  // the same number again.
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
}

TEST(FileChecks, AFileWithoutItsOwnersWriteBitIsProtected) {
  TempFolder folder;
  struct Case {
    mode_t mode;
    bool is_protected;
  };
  // Only the owner's write bit decides. The result has to hold for root as well, who may write to
  // a file of any mode, so trying for access would not answer the question.
  for (const Case& c : {Case{0644, false}, Case{0600, false}, Case{0444, true}, Case{0044, true}}) {
    folder.Write("WIRDAT", "x");
    ASSERT_EQ(::chmod(folder.Path("WIRDAT").c_str(), c.mode), 0);
    EXPECT_EQ(WriteProtected(folder.Path("WIRDAT")), c.is_protected) << std::oct << c.mode;
    ::chmod(folder.Path("WIRDAT").c_str(), 0644);
    ::unlink(folder.Path("WIRDAT").c_str());
  }
  EXPECT_FALSE(WriteProtected(folder.Path("missing"))) << "a new file protects nothing";
}

TEST(FileChecks, OneFileByTwoNamesIsTheSameFile) {
  TempFolder folder;
  folder.Write("WIRDAT", "x");
  // OTHER has the same content as WIRDAT, so a comparison of contents would take them for one
  // file.
  folder.Write("OTHER", "x");
  ASSERT_EQ(::symlink("WIRDAT", folder.Path("LINK").c_str()), 0);
  ASSERT_EQ(::link(folder.Path("WIRDAT").c_str(), folder.Path("HARD").c_str()), 0);
  EXPECT_TRUE(SameFile(folder.Path("WIRDAT"), folder.path() + "/./WIRDAT"));
  EXPECT_TRUE(SameFile(folder.Path("WIRDAT"), folder.Path("LINK")));
  EXPECT_TRUE(SameFile(folder.Path("WIRDAT"), folder.Path("HARD")));
  EXPECT_FALSE(SameFile(folder.Path("WIRDAT"), folder.Path("OTHER")));
  // Even the same path twice is not the same file when nothing exists there.
  EXPECT_FALSE(SameFile(folder.Path("missing"), folder.Path("missing")));
}

}  // namespace
}  // namespace velt::tools
