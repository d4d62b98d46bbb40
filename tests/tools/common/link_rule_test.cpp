// The rule for symbolic links in a folder that other users may write: a
// link there is followed only when it is the folder owner's or the running
// user's, for every replacement that tools/common makes.  Links elsewhere
// are followed as ever.
#include "common/files/link_rule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/files/atomic_file.h"
#include "common/files/write_all.h"
#include "harness/in_child.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

using velt::test::kUnprivilegedUser;
using velt::test::TempFolder;

constexpr uid_t kFolderOwner = 65533;  // a user apart from the link's and the running one

struct Case {
  const char* name;
  mode_t folderMode;
  uid_t folderOwner;
  uid_t linkOwner;  // 0: the running user, root
  bool followed;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LinkInAFolder : public ::testing::TestWithParam<Case> {};

TEST_P(LinkInAFolder, IsFollowedForAReplacementOnlyWhereTheRuleAllows) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  const Case& c = GetParam();
  TempFolder shared, outside;
  const std::string victim = outside.Write("passwd", "root:x:0:0\n", 0644);
  const std::string link = shared.Link("OUT", victim, c.linkOwner);
  ASSERT_EQ(::chown(shared.path().c_str(), c.folderOwner, 0), 0);
  ASSERT_EQ(::chmod(shared.path().c_str(), c.folderMode), 0);

  const Result<std::string> followed = FollowLinks(link);
  AtomicFile file;
  const Status opened = file.Open(link);
  if (opened.ok()) {
    ASSERT_TRUE(WriteAll(file.fd(), "replaced\n").ok());
    ASSERT_TRUE(file.Commit(Sync::No).ok());
  }
  const std::string refusal = "not following " + link + ": another user's link in a folder that others may write";
  if (c.followed) {
    EXPECT_TRUE(followed.ok()) << followed.status().Text();
    EXPECT_EQ(followed.value(), victim);
    EXPECT_TRUE(opened.ok()) << opened.Text();
    EXPECT_EQ(outside.Read("passwd"), "replaced\n");
  } else {
    EXPECT_EQ(followed.status().Text(), refusal);
    EXPECT_EQ(opened.Text(), refusal);
    EXPECT_EQ(FileReplacedBy(link).status().Text(), refusal);
    EXPECT_EQ(outside.Read("passwd"), "root:x:0:0\n");
  }
  EXPECT_EQ(shared.Look("OUT"), "link to " + victim);
  EXPECT_EQ(shared.Names(), std::vector<std::string>{"OUT"});
  EXPECT_EQ(outside.Names(), std::vector<std::string>{"passwd"});
}

INSTANTIATE_TEST_SUITE_P(
    Owners, LinkInAFolder,
    ::testing::Values(Case{"AnotherUsersInAStickyFolder", 01777, 0, kUnprivilegedUser, false},
                      Case{"AnotherUsersInAWorldWritableFolder", 0777, 0, kUnprivilegedUser, false},
                      Case{"AnotherUsersInAStickyFolderOnlyItsOwnerWrites", 01755, 0, kUnprivilegedUser, false},
                      Case{"TheFolderOwnersInAStickyFolder", 01777, kFolderOwner, kFolderOwner, true},
                      Case{"TheRunningUsersInAStickyFolder", 01777, kFolderOwner, 0, true},
                      Case{"AnotherUsersInAGroupWritableFolder", 0775, 0, kUnprivilegedUser, true},
                      Case{"AnotherUsersInAPrivateFolder", 0755, 0, kUnprivilegedUser, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every link on the way counts: one of the user's own that leads to another
// user's link in a shared folder stops there, and the message names that one.
TEST(LinkRule, EveryLinkOnTheWayIsChecked) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  TempFolder mine, shared, outside;
  const std::string victim = outside.Write("passwd", "root:x:0:0\n", 0644);
  const std::string planted = shared.Link("planted", victim, kUnprivilegedUser);
  ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
  const std::string link = mine.Link("OUT", planted);
  EXPECT_EQ(FollowLinks(link).status().Text(),
            "not following " + planted + ": another user's link in a folder that others may write");
  AtomicFile file;
  EXPECT_FALSE(file.Open(link).ok());
  EXPECT_EQ(outside.Read("passwd"), "root:x:0:0\n");
  EXPECT_EQ(mine.Names(), std::vector<std::string>{"OUT"});
}

// What is no link, or leads nowhere, passes as it is: a replacement then
// makes the file, or replaces the link itself, as ever.
TEST(LinkRule, NoLinkAndALinkToNothingPass) {
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
  folder.Write("FILE", "x", 0644);
  EXPECT_EQ(FollowLinks(folder.Path("FILE")).value(), folder.Path("FILE"));
  EXPECT_EQ(FollowLinks(folder.Path("NEW")).value(), folder.Path("NEW"));
  const std::string dangling = folder.Link("DANGLING", folder.Path("NOWHERE"));
  EXPECT_EQ(FollowLinks(dangling).value(), folder.Path("NOWHERE"));
  const std::string loop = folder.Link("LOOP", folder.Path("LOOP"));
  EXPECT_EQ(FollowLinks(loop).value(), loop);
}

}  // namespace
}  // namespace velt::tools
