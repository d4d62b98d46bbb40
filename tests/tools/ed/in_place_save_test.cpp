// Saves that cannot rename: a file with other hard links, or in a folder
// that takes no new file, is written over its own bytes once the user
// agrees, with a copy of the old text beside it where the folder allows.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ed_harness.h"
#include "harness/in_child.h"

namespace velt::ed::test {
namespace {

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_ino;
}

// The rows of the windows over the text at every key wait, as text.
std::string WindowsSeen(const Harness& h) {
  std::string seen;
  for (const Snapshot& s : h.waits)
    if (s.windows > 0)
      for (int row = 8; row <= 17; ++row) seen += s.video.RowText(row) + "\n";
  return seen;
}

struct Answer {
  const char* name;
  Script keys;
  bool saved;
};

void PrintTo(const Answer& c, std::ostream* os) { *os << c.name; }

class LinkedFile : public ::testing::TestWithParam<Answer> {};

// Renaming a new file over one name would leave the other names with the
// old text: the file is saved in place, both names show the new text.
TEST_P(LinkedFile, IsSavedInPlaceWhenTheUserAgrees) {
  const Answer& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "old text\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(::link(path.c_str(), folder.Path("OTHER").c_str()), 0);
  const ino_t inode = InodeOf(path);
  Harness h;
  const bool left = h.RunFile(path, Join({Keys("new "), kSave, c.keys}));
  const std::string question = WindowsSeen(h);
  EXPECT_NE(question.find("Save in Place"), std::string::npos) << question;
  EXPECT_NE(question.find("The file has more than one name (hard links);"), std::string::npos) << question;
  EXPECT_NE(question.find("saved in place: a failure part-way would damage it."), std::string::npos) << question;
  EXPECT_NE(question.find("Its old text is kept in WIRDAT.bak first."), std::string::npos) << question;
  EXPECT_EQ(left, c.saved);
  if (c.saved) {
    EXPECT_EQ(ReadFile(path), "new old text\n");
    EXPECT_EQ(ReadFile(folder.Path("OTHER")), "new old text\n");
    EXPECT_EQ(InodeOf(path), inode) << "the same file, written in place";
    EXPECT_EQ(ReadFile(folder.Path("WIRDAT.bak")), "old text\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"OTHER", "WIRDAT", "WIRDAT.bak"}));
  } else {
    EXPECT_EQ(ReadFile(path), "old text\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"OTHER", "WIRDAT"}));
    EXPECT_EQ(h.Last().windows, 0);
    EXPECT_NE(h.Last().video.RowText(kKeyRow).find("Not saved; still editing."), std::string::npos);
    EXPECT_NE(h.Last().video.RowText(kStatusRow).find("Changed"), std::string::npos);
  }
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(info.st_nlink, 2u) << "the links are kept";
}

INSTANTIATE_TEST_SUITE_P(Answers, LinkedFile,
                         ::testing::Values(Answer{"Yes", {"y"}, true}, Answer{"No", {"N"}, false},
                                           Answer{"Esc", {key::Esc}, false},
                                           Answer{"OtherKeyThenYes", {"x", "Y"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InPlaceSave, AnyOtherKeyAtTheQuestionIsAnsweredWithATone) {
  TempFolder folder;
  WriteFile(folder.Path("WIRDAT"), "a\n");
  ASSERT_EQ(::link(folder.Path("WIRDAT").c_str(), folder.Path("OTHER").c_str()), 0);
  Harness h;
  EXPECT_FALSE(h.RunFile(folder.Path("WIRDAT"), Join({Keys("b"), kSave, {"x", key::Enter}})));
  EXPECT_EQ(h.speaker.ShortTones(), 2);
  EXPECT_EQ(h.Last().windows, 1) << "still asking";
  EXPECT_EQ(ReadFile(folder.Path("WIRDAT")), "a\n");
}

// As a user without root's privileges, who cannot make a file in a
// read-only folder; what the child saw, then how it left.
std::string InPlaceAsUser(const std::string& path, const Script& keys, rlim_t sizeLimit = RLIM_INFINITY) {
  return velt::test::InChild([&]() -> std::string {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      return "cannot leave root's privileges";
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{sizeLimit, sizeLimit};
    if (sizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "cannot limit the file size";
    Harness h;
    const bool left = h.RunFile(path, keys);
    return WindowsSeen(h) + h.Last().video.RowText(kKeyRow) + "\n" + (left ? "LEFT" : "EDITING");
  });
}

TEST(InPlaceSave, AFileInAFolderThatTakesNoNewFileIsSavedInPlaceWithoutACopy) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "old text\n");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  const ino_t inode = InodeOf(path);
  const std::string seen = InPlaceAsUser(path, Join({Keys("new "), kSave, {"Y"}}));
  ::chmod(folder.path().c_str(), 0700);
  EXPECT_TRUE(seen.ends_with("LEFT")) << seen;
  EXPECT_NE(seen.find("Its folder does not let ed make a new file;"), std::string::npos) << seen;
  EXPECT_NE(seen.find("No copy of its old text can be kept there."), std::string::npos) << seen;
  EXPECT_EQ(ReadFile(path), "new old text\n");
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
}

// The room for the text is taken before a byte is written over: a text the
// limit has no room for leaves the file as it was, and says so.
TEST(InPlaceSave, ATextThereIsNoRoomForLeavesTheFileAsItWas) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  const std::string old(300, 'o');
  WriteFile(path, old);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  const std::string seen = InPlaceAsUser(path, Join({Keys(std::string(200, 'n')), kSave, {"Y", "x"}}), 400);
  ::chmod(folder.path().c_str(), 0700);
  EXPECT_TRUE(seen.ends_with("EDITING")) << seen;
  EXPECT_NE(seen.find("no room for the text: File too large"), std::string::npos) << seen;
  EXPECT_NE(seen.find("The file on the disk is as it was."), std::string::npos) << seen;
  EXPECT_EQ(ReadFile(path), old);
}

}  // namespace
}  // namespace velt::ed::test
