// The atomic replacement of a file: what the new file keeps of the old one,
// that nothing but the target changes, and how each failure is worded.
#include "common/files/atomic_file.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "common/files/temporary_name.h"
#include "common/files/write_all.h"
#include "harness/child_process.h"
#include "harness/in_child.h"
#include "harness/process_ids.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

using Names = std::vector<std::string>;
using velt::test::TempFolder;

struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

// The mask can only be read by setting it, so it is cleared and put back at once. It belongs to
// the whole process: between the two calls a file made by another thread would get its mode
// unmasked.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Replaces `path` with `bytes` under `rules`.
Status Replace(const std::string& path, const std::string& bytes, const ReplaceRules& rules = {}) {
  AtomicFile file;
  // Each early return destroys `file` uncommitted, which removes its temporary file and leaves the
  // target alone. Commit is reached only once every byte is written, so a part of the text never
  // takes the target's place.
  if (Status opened = file.Open(path, rules); !opened.ok()) return opened;
  if (Status written = WriteAll(file.fd(), bytes); !written.ok()) return written;
  return file.Commit(Sync::Yes);
}

TEST(AtomicFile, ANewFileGetsTheRulesModeLessTheUmask) {
  TempFolder folder;
  // With a umask of 022, 0666 becomes 0644, while 0640 and 0755 stay as they are. Each mode goes
  // into the file's name, in decimal, so the target is new in every round: 0666 gives NEW438.
  for (const mode_t mode : {mode_t{0666}, mode_t{0640}, mode_t{0755}}) {
    const std::string path = folder.Path("NEW" + std::to_string(mode));
    ASSERT_TRUE(Replace(path, "new\n", {.new_mode = mode}).ok());
    EXPECT_EQ(folder.Read("NEW" + std::to_string(mode)), "new\n");
    // The mask 07777 drops the file type from st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(StatOf(path).st_mode & 07777, mode & ~CurrentUmask()) << std::oct << mode;
  }
}

TEST(AtomicFile, AReplacedFileKeepsItsModeWhateverTheRulesSay) {
  TempFolder folder;
  // 0444 shows that a target without write bits can still be replaced, as a rename needs write
  // permission on the folder and not on the file. 02750 shows that the set-group-ID bit is carried
  // over too.
  for (const mode_t mode : {mode_t{0600}, mode_t{0444}, mode_t{02750}}) {
    ::unlink(folder.Path("WIRDAT").c_str());
    folder.Write("WIRDAT", "old\n", 0644);
    // chmod is not subject to the umask, so the old file has exactly the mode that is compared
    // below.
    ASSERT_EQ(::chmod(folder.Path("WIRDAT").c_str(), mode), 0);
    // The temporary file exists beside the old one, so the two must have different inode numbers.
    // Writing in place would keep this number.
    const ino_t before = StatOf(folder.Path("WIRDAT")).st_ino;
    ASSERT_TRUE(Replace(folder.Path("WIRDAT"), "new\n", {.new_mode = 0666}).ok());
    EXPECT_EQ(folder.Read("WIRDAT"), "new\n");
    EXPECT_EQ(StatOf(folder.Path("WIRDAT")).st_mode & 07777, mode) << std::oct << mode;
    EXPECT_NE(StatOf(folder.Path("WIRDAT")).st_ino, before) << "renamed over, not written in place";
    EXPECT_EQ(folder.Names(), Names{"WIRDAT"});
  }
}

TEST(AtomicFile, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempFolder folder;
  folder.Write("WIRDAT", "old\n", 0640);
  // The ids need no accounts behind them, and as they differ from each other, a mix-up of user and
  // group would show.
  ASSERT_EQ(::chown(folder.Path("WIRDAT").c_str(), 65534, 65533), 0);
  ASSERT_TRUE(Replace(folder.Path("WIRDAT"), "new\n").ok());
  const struct stat after = StatOf(folder.Path("WIRDAT"));
  EXPECT_EQ(after.st_uid, 65534u);
  EXPECT_EQ(after.st_gid, 65533u);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Read("WIRDAT"), "new\n");
}

// Without root's privileges the owner cannot be given away; the group can,
// to one the user is in, and the mode is kept either way.
TEST(AtomicFile, WithoutPrivilegesTheGroupIsKeptWhereTheUserMaySetIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "the test sets up files of another user as root";
  TempFolder folder;
  // The child runs as a user who does not own this folder and must create and rename files in it.
  // The sticky bit is left off, as it would forbid that user to replace another user's file.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  folder.Write("OTHERS", "old\n", 0664);
  ASSERT_EQ(::chown(folder.Path("OTHERS").c_str(), 65533, 65532), 0);
  // The ids are given up inside InChild because setuid by root changes the real and saved ids too
  // and cannot be undone. The outcome comes back as text: "no user", "replaced" or the failure's
  // own words.
  const std::string said = velt::test::InChild([&] {
    const gid_t groups[] = {65534, 65532};  // 65532 is not the user's own group
    // The order matters: setgroups and setgid need root's privileges, which setuid gives up. Being
    // in group 65532 is what later lets this user give a file of its own to that group.
    if (::setgroups(2, groups) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return std::string("no user");
    const Status replaced = Replace(folder.Path("OTHERS"), "new\n");
    return replaced.ok() ? std::string("replaced") : replaced.Text();
  });
  EXPECT_EQ(said, "replaced");
  const struct stat after = StatOf(folder.Path("OTHERS"));
  EXPECT_EQ(after.st_uid, 65534u) << "the writer's own";
  EXPECT_EQ(after.st_gid, 65532u);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
}

TEST(AtomicFile, ALinkStaysAndTheFileItNamesIsReplaced) {
  TempFolder folder;
  folder.Write("real", "old\n", 0640);
  // The link's text is relative, so it is resolved from the link's folder and not from the working
  // directory.
  ASSERT_EQ(::symlink("real", folder.Path("WIRDAT").c_str()), 0);
  char real[PATH_MAX];
  // The temporary folder may itself be reached through a link, so the expected path is resolved as
  // well. A followed link gives this resolved path, while a path that is no link comes back
  // unchanged.
  ASSERT_NE(::realpath(folder.Path("real").c_str(), real), nullptr);
  EXPECT_EQ(FileReplacedBy(folder.Path("WIRDAT")).value(), real);
  EXPECT_EQ(FileReplacedBy(folder.Path("real")).value(), folder.Path("real")) << "not a link: the path itself";
  ASSERT_TRUE(Replace(folder.Path("WIRDAT"), "new\n").ok());
  struct stat link {};
  // lstat looks at the link itself; stat would describe the file behind it and could not tell
  // whether the link survived.
  ASSERT_EQ(::lstat(folder.Path("WIRDAT").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode));
  EXPECT_EQ(folder.Read("real"), "new\n");
  EXPECT_EQ(StatOf(folder.Path("real")).st_mode & 0777, 0640u);
  EXPECT_EQ(folder.Names(), (Names{"WIRDAT", "real"}));
}

TEST(AtomicFile, ALinkThatLeadsNowhereIsReplacedItself) {
  TempFolder folder;
  ASSERT_EQ(::symlink("nowhere", folder.Path("WIRDAT").c_str()), 0);
  const Result<std::string> followed = FileReplacedBy(folder.Path("WIRDAT"));
  EXPECT_FALSE(followed.ok());
  EXPECT_EQ(followed.status().Text(),
            "cannot follow the link " + folder.Path("WIRDAT") + ": No such file or directory");
  // FileReplacedBy fails here, yet the replacement succeeds: the new file takes the place of the
  // link. The name it pointed to is not created, as the folder's list shows.
  ASSERT_TRUE(Replace(folder.Path("WIRDAT"), "new\n").ok());
  struct stat replaced {};
  ASSERT_EQ(::lstat(folder.Path("WIRDAT").c_str(), &replaced), 0);
  EXPECT_TRUE(S_ISREG(replaced.st_mode));
  EXPECT_EQ(folder.Names(), Names{"WIRDAT"});
}

TEST(AtomicFile, NothingChangesUntilTheCommitAndAnAbandonLeavesNothingBehind) {
  TempFolder folder;
  folder.Write("WIRDAT", "old\n");
  {
    AtomicFile file;
    ASSERT_TRUE(file.Open(folder.Path("WIRDAT")).ok());
    ASSERT_TRUE(WriteAll(file.fd(), "new\n").ok());
    EXPECT_EQ(folder.Read("WIRDAT"), "old\n");
    // This must stop the test when it fails, because the next lines take the first name. A dot
    // sorts before a capital letter, so Names()[0] is the temporary file.
    ASSERT_EQ(folder.Names().size(), 2u);
    EXPECT_TRUE(folder.Names()[0].starts_with(".WIRDAT." + std::to_string(::getpid()) + "@")) << folder.Names()[0];
    // After the move only `moved` has the temporary file. The emptied path in `file` keeps the old
    // object from removing a file it no longer owns.
    AtomicFile moved = std::move(file);
    EXPECT_TRUE(file.TempPath().empty());
    EXPECT_EQ(moved.TempPath(), folder.path() + "/" + folder.Names()[0]);
    moved.Abandon();
    EXPECT_EQ(folder.Names(), Names{"WIRDAT"});
    // An abandoned object can be opened again. This second temporary file is neither committed nor
    // abandoned, so the destructor has to remove it.
    ASSERT_TRUE(moved.Open(folder.Path("WIRDAT")).ok());
  }  // gone with the object
  EXPECT_EQ(folder.Names(), Names{"WIRDAT"});
  EXPECT_EQ(folder.Read("WIRDAT"), "old\n");
}

// A writer killed on this host leaves its temporary file; the next
// replacement of that target removes it, and leaves the temporary files of
// other targets, of writers that still run, of other hosts, and whatever
// is not a regular file.
TEST(AtomicFile, TheTemporaryFilesOfWritersThatRunNoLongerAreRemovedFirst) {
  TempFolder folder;
  // This process has to live until the replacement is done, since its id stands for a writer still
  // at work.
  const velt::test::RunningProcess running;
  const std::string host = HostForNames();
  const std::string stale = TemporaryName("WIRDAT", velt::test::EndedProcessId(), host, "aaaaaa", 255);
  // The other target begins with WIRDAT, so comparing only the start of the name would wrongly
  // remove this file.
  const std::string staleOther = TemporaryName("WIRDAT-U", velt::test::EndedProcessId(), host, "bbbbbb", 255);
  const std::string live = TemporaryName("WIRDAT", running.pid(), host, "cccccc", 255);
  // A process id says nothing about another host's processes, so this file stays. The host's name
  // extends this one's, which calls for a comparison of the whole name.
  const std::string elsewhere = TemporaryName("WIRDAT", velt::test::EndedProcessId(), host + "-2", "dddddd", 255);
  const std::string staleFolder = TemporaryName("WIRDAT", velt::test::EndedProcessId(), host, "eeeeee", 255);
  // The last name carries neither process id nor host, so nothing in it tells that its writer has
  // ended, and it is kept.
  for (const std::string& name : {stale, staleOther, live, elsewhere, std::string(".WIRDAT.aaaaaa")})
    folder.Write(name, "part\n");
  ASSERT_EQ(::mkdir(folder.Path(staleFolder).c_str(), 0755), 0);
  ASSERT_TRUE(Replace(folder.Path("WIRDAT"), "new\n").ok());
  Names expected{".WIRDAT.aaaaaa", elsewhere, live, staleOther, staleFolder, "WIRDAT"};
  // The order of these names depends on the process ids and the host, so it is worked out at run
  // time.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
  EXPECT_EQ(folder.Read("WIRDAT"), "new\n");
}

// These texts name no path, unlike those of kNamingWording. The cases below reach the first and
// the last of the five.
constexpr ReplaceWording kPlainWording{
    {{"cannot create"}, {"cannot keep the mode"}, {"cannot flush"}, {"cannot write"}, {"cannot replace"}}};

// A failure names the step that failed, in the rules' words, and leaves the
// folder as it was.
TEST(AtomicFile, EachFailureIsWordedByTheRulesAndLeavesTheFolderAsItWas) {
  TempFolder folder;
  folder.Write("WIRDAT", "old\n");
  ASSERT_EQ(::mkdir(folder.Path("FOLDER").c_str(), 0755), 0);
  struct Case {
    std::string target;
    const ReplaceWording* wording;
    std::string text;
  };
  // A missing folder leaves no place for the temporary file. An existing directory fails
  // differently, as a regular file cannot be renamed over it.
  const Case cases[] = {
      {folder.Path("missing/WIRDAT"), &kNamingWording,
       "cannot create a temporary file beside " + folder.Path("missing/WIRDAT") + ": No such file or directory"},
      {folder.Path("missing/WIRDAT"), &kPlainWording, "cannot create: No such file or directory"},
      {folder.Path("FOLDER"), &kNamingWording, "cannot replace " + folder.Path("FOLDER") + ": Is a directory"},
      {folder.Path("FOLDER"), &kPlainWording, "cannot replace: Is a directory"},
  };
  for (const Case& c : cases) {
    const Status replaced = Replace(c.target, "new\n", {.wording = c.wording});
    EXPECT_FALSE(replaced.ok()) << c.target;
    EXPECT_EQ(replaced.Text(), c.text);
    EXPECT_EQ(folder.Names(), (Names{"FOLDER", "WIRDAT"})) << c.text;
    EXPECT_EQ(folder.Read("WIRDAT"), "old\n");
  }
}

}  // namespace
}  // namespace velt::tools
