// Saving with F3 then E: byte-exact round trips through the disk, the
// file's permissions and links kept, and saves that fail losing nothing.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "ed_harness.h"
#include "file_store.h"
#include "harness/in_child.h"

namespace velt::ed::test {
namespace {

// F3 then E saves and, when the save succeeds, leaves the editor, so RunFile returns true. After a
// failed save the editor is still open with a window up, which is why the failing tests add an "x"
// to close it.
const Script kSaveAndLeave{key::F3, "E"};

// One edit as bytes on the disk before and after. The keys hold the edit alone; the test adds the
// save.
struct RoundTrip {
  const char* name;
  std::string before;
  Script keys;
  std::string after;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class SaveRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SaveRoundTrip, TheFileHoldsExactlyWhatWasTyped) {
  const RoundTrip& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, c.before);
  Harness h;
  ASSERT_TRUE(h.RunFile(path, Join({c.keys, kSaveAndLeave})));
  EXPECT_EQ(h.status, 0);
  EXPECT_EQ(ReadFile(path), c.after);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});  // no temporary file left
}

// The field overwritten below is at offsets 55 to 57 and holds "017"; anything that moved the
// columns before it would break that case.
const std::string kRecord = "SMITH JOHN               ETHERNET-01             0042  017          SALES      ";

// The case with a zero byte gives its length, since a plain literal would end at that byte: 5
// bytes for the first line, 6 for the second and 4 for "end\n" make 15, and the typed "+" makes
// 16. Its text ends in a newline, so Ctrl-End stands on the empty line after "end" and Up is
// needed to reach it. In the mixed case a lone CR ends no line: two Downs reach "c\rd", and Del
// takes the "c".
INSTANTIATE_TEST_SUITE_P(
    Files, SaveRoundTrip,
    ::testing::Values(
        RoundTrip{"CrLfKept", "alpha\r\nbeta\r\ngamma\r\n", Join({{key::Down, key::End}, Keys("X")}),
                  "alpha\r\nbetaX\r\ngamma\r\n"},
        RoundTrip{"CrLfOfANewLine", "a\r\nb\r\n", Join({{key::End, key::Enter}, Keys("new")}), "a\r\nnew\r\nb\r\n"},
        RoundTrip{"LastLineWithoutEndingStaysSo", "one\ntwo", Join({{key::Down, key::End}, Keys("!")}), "one\ntwo!"},
        RoundTrip{"HighBytesOfOtherLinesKept", std::string("\xb3\xc4\xda\xff\n\x00\x80 z\r\nend\n", 15),
                  Join({{key::CtrlEnd, key::Up}, Keys("+")}),
                  std::string("\xb3\xc4\xda\xff\n\x00\x80 z\r\n+end\n", 16)},
        RoundTrip{"HighBytesOfTheEditedLineKept", "\xb0\xb1\xb2\n", Join({{key::Right}, Keys("\xdb")}),
                  "\xb0\xdb\xb1\xb2\n"},
        RoundTrip{"MixedEndingsAndLoneCr", "a\nb\r\nc\rd\n", Join({{key::Down, key::Down, key::Del}}), "a\nb\r\n\rd\n"},
        RoundTrip{"OverwriteAPortField", kRecord + "\n", Join({Repeat(key::Right, 55), {key::Ins}, Keys("123")}),
                  kRecord.substr(0, 55) + "123" + kRecord.substr(58) + "\n"},
        RoundTrip{"DeletedLine", "keep\ngone\nkeep too\n", {key::Down, key::CtrlY}, "keep\nkeep too\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Save, AMissingFileStartsEmptyAndIsCreated) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  Harness h;
  ASSERT_TRUE(h.RunFile(path, Join({Keys("first"), {key::Enter}, Keys("second"), kSaveAndLeave})));
  // No Enter was typed after "second", so the file gets no final newline either.
  EXPECT_EQ(ReadFile(path), "first\nsecond");
  // umask can only be read by setting it, so it is set to 0 and put straight back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // A new file gets the mode an ordinary program would give it: with a mask of 022, 0666 becomes
  // 0644.
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

// Having no edit does not skip the save here: with no file on the disk yet, leaving with E still
// makes one.
TEST(Save, AMissingFileLeftUntouchedIsCreatedEmpty) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  Harness h;
  ASSERT_TRUE(h.RunFile(path, kSaveAndLeave));
  EXPECT_EQ(ReadFile(path), "");
}

TEST(Save, UnchangedTextIsNotWrittenAgain) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "same\n");
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  Harness h;
  // These keys move the cursor and change no text.
  ASSERT_TRUE(h.RunFile(path, Join({{key::Right, key::Down}, kSaveAndLeave})));
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // A save that renames a new file over the old one would give the path another inode, so the same
  // inode shows that none was made.
  EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST(Save, PermissionsAreKept) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "a\n");
  // chmod is not subject to the umask, so the mode is exactly 0640 whatever mask the tests run
  // under.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  Harness h;
  ASSERT_TRUE(h.RunFile(path, Join({Keys("b"), kSaveAndLeave})));
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file renamed over the old
  // The mask 07777 takes in the set-id and sticky bits too, so a save that added one of them would
  // fail here.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(ReadFile(path), "ba\n");
}

TEST(Save, ALinkStaysALinkAndItsTargetChanges) {
  TempFolder folder;
  const std::string target = folder.Path("real");
  const std::string link = folder.Path("WIRDAT");
  WriteFile(target, "a\n");
  // The link's target is relative, so it is resolved from the link's own folder and not from the
  // working directory.
  ASSERT_EQ(::symlink("real", link.c_str()), 0);
  Harness h;
  ASSERT_TRUE(h.RunFile(link, Join({Keys("b"), kSaveAndLeave})));
  struct stat st {};
  // lstat looks at the link itself; stat would follow it and report a regular file even with the
  // link intact.
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(target), "ba\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"WIRDAT", "real"}));
}

// In a folder that other users may write, another user's link is not
// followed: ed neither opens the file it names nor, when the link turns up
// while the file is open, saves over it; either way the message names it.
TEST(Save, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  TempFolder shared, outside;
  const std::string victim = outside.Path("passwd");
  WriteFile(victim, "root:x:0:0\n");
  const std::string planted = shared.Link("WIRDAT", victim, velt::test::kUnprivilegedUser);
  // Mode 01777 is that of /tmp: everyone may make files there, and the sticky bit keeps users from
  // removing each other's.
  ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
  const std::string refusal = "not following " + planted + ": another user's link in a folder that others may write";

  Harness opening;
  // The first "x" answers the refusal. The keys after it matter only if ed opened the file after
  // all: they would then edit and save it, and the check of its bytes below would fail.
  ASSERT_TRUE(opening.RunFile(planted, Join({{"x"}, Keys("y"), kSaveAndLeave})));
  EXPECT_EQ(opening.status, 1);
  EXPECT_EQ(opening.error, refusal);
  EXPECT_NE(opening.waits.front().video.RowText(11).find("Cannot edit " + planted), std::string::npos);

  // The text is given in memory and the path set afterwards, so the refusal at opening is passed
  // by and the save is the first to meet the link.
  InMemory saving("text\n");
  saving.doc.path = planted;
  EXPECT_FALSE(saving.Keys(Join({Keys("y"), kSaveAndLeave, {"x"}})));
  const std::string said = saving.Last().video.RowText(kKeyRow);
  EXPECT_NE(said.find(" Not saved: not following " + planted + ": another user's"), std::string::npos) << said;
  EXPECT_EQ(ReadFile(victim), "root:x:0:0\n");
  // The link must also survive: a save that renamed a new file over it would spare the victim but
  // lose the link.
  EXPECT_EQ(shared.Look("WIRDAT"), "link to " + victim);
  EXPECT_EQ(shared.Names(), std::vector<std::string>{"WIRDAT"});
}

// A save that fails, run in a child process: without root's privileges
// (root ignores permissions) and with its own file-size limit.  SIGXFSZ is
// at its default, as a shell leaves it, so that the size limit would end an
// editor that let the signal through.
struct Failure {
  const char* name;
  // The test sets these modes itself before the child starts; SaveInChild reads only sizeLimit.
  mode_t folderMode, fileMode;
  rlim_t sizeLimit;  // RLIM_INFINITY: none
  const char* reason;
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }

class FailingSave : public ::testing::TestWithParam<Failure> {};

// What the child saw: the error window's text, row 25, and whether it left.
std::string SaveInChild(const Failure& c, const std::string& path, const Script& keys) {
  // The child gives up its user, its limits and its signal setting for good, and the parent keeps
  // its own. Only the returned string comes back, so whatever the test checks about the screen
  // must be put in it.
  return InChild([&]() -> std::string {
    // The order matters: once setuid has dropped root, the groups can no longer be changed. A
    // failure returns a text that does not start with "EDITING", so the test fails instead of
    // passing with root's rights.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      return "cannot leave root's privileges";
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{c.sizeLimit, c.sizeLimit};
    if (c.sizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "cannot limit the file size";
    Harness h;
    const bool left = h.RunFile(path, keys);
    std::string seen = left ? "LEFT\n" : "EDITING\n";
    // Rows are gathered from each wait with exactly one window open, because the window is gone by
    // the last snapshot, after "x" has closed it.
    for (const Snapshot& s : h.waits)
      if (s.windows == 1) seen += s.video.RowText(9) + "\n" + s.video.RowText(11) + "\n" + s.video.RowText(12) + "\n";
    seen += h.Last().video.RowText(kKeyRow) + "\n" + h.Last().video.RowText(kStatusRow) + "\n";
    // The programs ed starts later must not inherit an ignored SIGXFSZ.
    struct sigaction after {};
    ::sigaction(SIGXFSZ, nullptr, &after);
    seen += after.sa_handler == SIG_DFL ? "SIGXFSZ at its default" : "SIGXFSZ changed";
    return seen;
  });
}

TEST_P(FailingSave, OldFileIntactReasonShownEditGoesOn) {
  const Failure& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  // 301 bytes, and 306 once "typed" is added, so the NoRoom limit of 100 stops the write partway.
  // The parent writes this file before the child has any limit.
  const std::string old = std::string(300, 'o') + "\n";
  WriteFile(path, old);
  ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), c.folderMode), 0);

  // Typed after the line's end: the record's fields do not take it.
  const std::string seen = SaveInChild(c, path, Join({{key::End}, Keys("typed"), kSaveAndLeave, {"x"}}));
  ::chmod(folder.path().c_str(), 0700);
  EXPECT_TRUE(seen.starts_with("EDITING\n")) << seen;
  EXPECT_NE(seen.find("Not Saved"), std::string::npos) << seen;  // the window's title
  EXPECT_NE(seen.find("The file on the disk is as it was."), std::string::npos) << seen;
  EXPECT_NE(seen.find(" Not saved: " + std::string(c.reason)), std::string::npos) << seen;  // row 25
  EXPECT_NE(seen.find("Changed"), std::string::npos) << seen;  // the edit is still there, unsaved
  EXPECT_TRUE(seen.ends_with("SIGXFSZ at its default")) << seen;
  EXPECT_EQ(ReadFile(path), old);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
}

// ReadOnlyFile has a folder open to all, where a rename over the file would succeed whatever the
// file's own mode; the refusal must therefore come from looking at that mode. NoRoom leaves both
// modes open, so only the size limit can fail.
INSTANTIATE_TEST_SUITE_P(Causes, FailingSave,
                         ::testing::Values(Failure{"ReadOnlyFile", 0777, 0444, RLIM_INFINITY,
                                                   "the file is read-only for you"},
                                           Failure{"NoRoom", 0777, 0666, 100, "writing failed: File too large"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A writable file in such a folder is saved in place (in_place_save_test);
// a new one cannot be made there at all.
TEST(Save, ANewFileInAFolderThatTakesNoNewFileIsNotSaved) {
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  // The reason is null because nothing here reads it; the message is checked in full below.
  const Failure c{"ReadOnlyFolder", 0555, 0666, RLIM_INFINITY, nullptr};
  const std::string seen = SaveInChild(c, folder.Path("NEW"), Join({Keys("typed"), kSaveAndLeave, {"x"}}));
  ::chmod(folder.path().c_str(), 0700);
  EXPECT_TRUE(seen.starts_with("EDITING\n")) << seen;
  EXPECT_NE(seen.find(" Not saved: cannot create a file in its folder: Permission denied"), std::string::npos) << seen;
  EXPECT_NE(seen.find("The file on the disk is as it was."), std::string::npos) << seen;
  EXPECT_TRUE(folder.Names().empty());
}

TEST(Save, AfterAFailedSaveASecondTryCanSucceed) {
  TempFolder folder;
  const std::string path = folder.Path("not yet/WIRDAT");
  // The text never came from the disk, so the path can name a folder that does not exist yet.
  InMemory ed("", false);
  ed.doc.path = path;
  EXPECT_FALSE(ed.Keys(Join({Keys("kept"), kSaveAndLeave, {"x"}})));
  EXPECT_FALSE(ed.editor.Done());
  // Only the first 58 columns are compared, which is enough to tell the system's reason for a
  // missing folder.
  EXPECT_EQ(ed.Last().video.RowText(kKeyRow).substr(0, 58),
            " Not saved: cannot create a file in its folder: No such fi");
  ASSERT_EQ(::mkdir(folder.Path("not yet").c_str(), 0755), 0);
  // The same editor saves again with nothing retyped. The file holds "kept" and no "x", so the
  // failure window took that key and the text did not.
  EXPECT_TRUE(ed.Keys(kSaveAndLeave));
  EXPECT_EQ(ReadFile(path), "kept");
}

}  // namespace
}  // namespace velt::ed::test
