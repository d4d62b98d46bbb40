// Saves that cannot rename: a file with other hard links, or in a folder
// that takes no new file, is written over its own bytes once the user
// agrees, with a copy of the old text beside it where the folder allows.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "common/screen/status_line.h"
#include "ed_harness.h"
#include "harness/in_child.h"

namespace velt::ed::test {
namespace {

// The rows of the windows over the text at every key wait, as text.
std::string WindowsSeen(const Harness& h) {
  std::string seen;
  for (const Snapshot& s : h.waits)
    if (s.windows > 0)
      for (int row = 8; row <= 17; ++row) seen += s.video.RowText(row) + "\n";
  return seen;
}

// As a user without root's privileges, who cannot make a file in a
// read-only folder; what the child saw, then how it left.
std::string InPlaceAsUser(const std::string& path, const Script& keys, rlim_t sizeLimit = RLIM_INFINITY) {
  return velt::test::InChildAsUser([&]() -> std::string {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{sizeLimit, sizeLimit};
    if (sizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "cannot limit the file size";
    Harness h;
    const bool left = h.RunFile(path, keys);
    return WindowsSeen(h) + h.Last().video.RowText(kKeyRow) + "\n" + (left ? "LEFT" : "EDITING");
  });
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

// Whatever stands at NAME.bak already stays as it was, and so does what a
// link there leads to: the old text goes to the first name that is free,
// made new, with the mode of the file (0600 here, narrower than a user's
// 0644 NAME.bak), and the question names it.
struct Taken {
  const char* name;
  std::function<void(const TempFolder& folder, const TempFolder& outside)> make;
  const char* copy;  // where the old text goes
};

void PrintTo(const Taken& c, std::ostream* os) { *os << c.name; }

class TakenCopyName : public ::testing::TestWithParam<Taken> {};

TEST_P(TakenCopyName, StaysAsItWasAndTheCopyGoesToTheNextFreeName) {
  const Taken& c = GetParam();
  TempFolder folder, outside;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "old text\n");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ASSERT_EQ(::link(path.c_str(), folder.Path("OTHER").c_str()), 0);
  outside.Write("passwd", "root:x:0:0\n", 0644);
  c.make(folder, outside);
  std::vector<std::pair<std::string, std::string>> before;
  for (const std::string& name : folder.Names())
    if (name.starts_with("WIRDAT.bak")) before.emplace_back(name, folder.Look(name));
  const std::vector<std::string> outsideBefore = outside.Names();

  Harness h;
  ASSERT_TRUE(h.RunFile(path, Join({Keys("new "), kSave, {"y"}})));
  const std::string question = WindowsSeen(h);
  EXPECT_NE(question.find("Its old text is kept in " + std::string(c.copy) + " first."), std::string::npos) << question;
  EXPECT_EQ(ReadFile(path), "new old text\n");
  EXPECT_EQ(folder.Look(c.copy), "file 0600 old text\n");
  for (const auto& [name, look] : before) EXPECT_EQ(folder.Look(name), look) << name;
  EXPECT_EQ(outside.Names(), outsideBefore);
  EXPECT_EQ(outside.Look("passwd"), "file 0644 root:x:0:0\n");
}

INSTANTIATE_TEST_SUITE_P(
    AtTheName, TakenCopyName,
    ::testing::Values(
        Taken{"AUsersOwnFile", [](const TempFolder& f, const TempFolder&) { f.Write("WIRDAT.bak", "mine\n", 0644); },
              "WIRDAT.bak.1"},
        Taken{"ALinkToAFileOutside",
              [](const TempFolder& f, const TempFolder& o) { f.Link("WIRDAT.bak", o.Path("passwd")); }, "WIRDAT.bak.1"},
        Taken{"ALinkToNothing", [](const TempFolder& f, const TempFolder& o) { f.Link("WIRDAT.bak", o.Path("made")); },
              "WIRDAT.bak.1"},
        Taken{"AFolder",
              [](const TempFolder& f, const TempFolder&) { ASSERT_EQ(::mkdir(f.Path("WIRDAT.bak").c_str(), 0755), 0); },
              "WIRDAT.bak.1"},
        Taken{
            "AFifo",
            [](const TempFolder& f, const TempFolder&) { ASSERT_EQ(::mkfifo(f.Path("WIRDAT.bak").c_str(), 0644), 0); },
            "WIRDAT.bak.1"},
        Taken{"TwoNames",
              [](const TempFolder& f, const TempFolder& o) {
                f.Write("WIRDAT.bak", "mine\n", 0644);
                f.Link("WIRDAT.bak.1", o.Path("passwd"));
              },
              "WIRDAT.bak.2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name the question gave is taken while it waits: nothing is written,
// and the question comes again with the next free name.
TEST(InPlaceSave, ANameTakenWhileTheQuestionWaitsIsAskedAboutAgain) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "old text\n");
  ASSERT_EQ(::link(path.c_str(), folder.Path("OTHER").c_str()), 0);
  Harness h;
  WhenShown(h, "Its old text is kept in WIRDAT.bak first.", [&] { folder.Write("WIRDAT.bak", "theirs\n", 0600); });
  ASSERT_TRUE(h.RunFile(path, Join({Keys("new "), kSave, {"y", "y"}})));
  const std::string question = WindowsSeen(h);
  EXPECT_NE(question.find("Its old text is kept in WIRDAT.bak.1 first."), std::string::npos) << question;
  EXPECT_EQ(folder.Read("WIRDAT.bak"), "theirs\n");
  EXPECT_EQ(folder.Read("WIRDAT.bak.1"), "old text\n");
  EXPECT_EQ(ReadFile(path), "new old text\n");
}

// The copy is open to no one that the file is closed to: a user who may not
// give it the file's group gives it no group bits.
TEST(InPlaceSave, TheCopyOfAFileOfAnotherGroupGetsNoGroupBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give the file a group its user is not in";
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "old text\n");
  ASSERT_EQ(::link(path.c_str(), folder.Path("OTHER").c_str()), 0);
  ASSERT_EQ(::chown(path.c_str(), velt::test::kUnprivilegedUser, 0), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(::chown(folder.path().c_str(), velt::test::kUnprivilegedUser, 0), 0);
  const std::string seen = InPlaceAsUser(path, Join({Keys("new "), kSave, {"Y"}}));
  EXPECT_TRUE(seen.ends_with("LEFT")) << seen;
  EXPECT_EQ(ReadFile(path), "new old text\n");
  struct stat copy {};
  ASSERT_EQ(::stat(folder.Path("WIRDAT.bak").c_str(), &copy), 0);
  EXPECT_EQ(copy.st_mode & 07777, 0600u);
  EXPECT_EQ(copy.st_uid, velt::test::kUnprivilegedUser);
  EXPECT_EQ(ReadFile(folder.Path("WIRDAT.bak")), "old text\n");
}

// Reached through a symbolic link from another folder, the copy is named
// by its path, where the user will look for it.
TEST(InPlaceSave, ACopyInAnotherFolderIsNamedByItsPath) {
  TempFolder folder, real;
  real.Write("FILE", "old text\n", 0644);
  ASSERT_EQ(::link(real.Path("FILE").c_str(), real.Path("OTHER").c_str()), 0);
  const std::string path = folder.Link("WIRDAT", real.Path("FILE"));
  Harness h;
  ASSERT_TRUE(h.RunFile(path, Join({Keys("new "), kSave, {"y"}})));
  const std::string question = WindowsSeen(h);
  EXPECT_NE(question.find("Its old text is kept in " + tools::FitName(real.Path("FILE.bak"), 20) + " first."),
            std::string::npos)
      << question;
  EXPECT_EQ(real.Read("FILE.bak"), "old text\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
}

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
  const std::string seen = InPlaceAsUser(path, Join({{key::End}, Keys(std::string(200, 'n')), kSave, {"Y", "x"}}), 400);
  ::chmod(folder.path().c_str(), 0700);
  EXPECT_TRUE(seen.ends_with("EDITING")) << seen;
  EXPECT_NE(seen.find("no room for the text: File too large"), std::string::npos) << seen;
  EXPECT_NE(seen.find("The file on the disk is as it was."), std::string::npos) << seen;
  EXPECT_EQ(ReadFile(path), old);
}

}  // namespace
}  // namespace velt::ed::test
