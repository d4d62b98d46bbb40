// A session ended from outside (the terminal gone, SIGHUP, SIGTERM, SIGINT,
// SIGQUIT) with unsaved changes: the whole text goes to NAME.save first,
// never over another file, and the ending names where it went.  What
// killed saves left beside the file goes when ed starts.
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "common/temporary_name.h"
#include "ed_harness.h"
#include "harness/in_child.h"
#include "harness/process_ids.h"

namespace velt::ed::test {
namespace {

const std::string kOnDisk = "alpha\r\nbeta\r\n\xb3 gamma";
const Script kEdits = Join({{key::Down, key::End}, Keys(" two"), {key::Enter}, Keys("new"), {key::CtrlEnd},
                            Keys("\xdb"), {key::CtrlHome, key::CtrlY}});

// The text that the edits make of the file, as the editor holds it.
std::string Edited() {
  InMemory ed(kOnDisk);
  EXPECT_FALSE(ed.Keys(kEdits));
  return ed.Bytes();
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

struct Ending {
  const char* name;
  int signal;
  std::string reason;
};

void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }

class EndedWithUnsavedWork : public ::testing::TestWithParam<Ending> {};

TEST_P(EndedWithUnsavedWork, TheSaveFileHoldsExactlyTheText) {
  const Ending& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, kOnDisk);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  Harness h;
  h.endSignal = c.signal;
  h.endReason = c.reason;
  ASSERT_TRUE(h.RunFile(path, kEdits));
  ASSERT_TRUE(h.ended);
  EXPECT_EQ(h.ended->signal, c.signal);
  EXPECT_EQ(std::string(h.ended->what()), c.reason + "; the unsaved text is in " + path + ".save");
  EXPECT_EQ(ReadFile(path + ".save"), Edited());
  EXPECT_NE(ReadFile(path + ".save"), kOnDisk);
  EXPECT_EQ(ModeOf(path + ".save"), 0640u) << "the file's own permissions";
  EXPECT_EQ(ReadFile(path), kOnDisk) << "the file itself is not touched";
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"WIRDAT", "WIRDAT.save"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, EndedWithUnsavedWork,
                         ::testing::Values(Ending{"TerminalGone", SIGHUP, "the terminal has gone away"},
                                           Ending{"Hangup", SIGHUP, "ended by SIGHUP"},
                                           Ending{"Term", SIGTERM, "ended by SIGTERM"},
                                           Ending{"Interrupt", SIGINT, "ended by SIGINT"},
                                           Ending{"Quit", SIGQUIT, "ended by SIGQUIT"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second emergency finds the first one's file: it takes the next name,
// and the session in between said once that the copy is there.
TEST(EmergencySave, NeverOverAnotherFileAndTheNextSessionSaysSo) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "one\n");
  WriteFile(path + ".save.1", "someone's\n");
  std::vector<std::string> saved;
  for (const std::string typed : {"first ", "second ", "third "}) {
    Harness h;
    h.endSignal = SIGTERM;
    h.endReason = "ended by SIGTERM";
    ASSERT_TRUE(h.RunFile(path, Keys(typed)));
    ASSERT_TRUE(h.ended);
    saved.push_back(std::string(h.ended->what()));
    const std::string notice = h.waits.front().video.RowText(kKeyRow);
    EXPECT_EQ(notice.find(" There is a WIRDAT.save beside it: text kept from an edit that was cut off") == 0,
              typed != "first ")
        << notice;
    EXPECT_NE(h.waits[1].video.RowText(kKeyRow).find("F1 Help"), std::string::npos) << "said once";
  }
  EXPECT_EQ(saved, (std::vector<std::string>{"ended by SIGTERM; the unsaved text is in " + path + ".save",
                                             "ended by SIGTERM; the unsaved text is in " + path + ".save.2",
                                             "ended by SIGTERM; the unsaved text is in " + path + ".save.3"}));
  EXPECT_EQ(ReadFile(path + ".save"), "first one\n");
  EXPECT_EQ(ReadFile(path + ".save.1"), "someone's\n");
  EXPECT_EQ(ReadFile(path + ".save.2"), "second one\n");
  EXPECT_EQ(ReadFile(path + ".save.3"), "third one\n");
  EXPECT_EQ(ReadFile(path), "one\n");
}

// Nothing to lose: no file is written, and the ending passes unchanged,
// also when undo took the text back to what is on the disk.
TEST(EmergencySave, WithoutUnsavedChangesNothingIsWritten) {
  for (const Script& keys : {Script{key::Down, key::End}, Script{"x", key::CtrlU}}) {
    TempFolder folder;
    const std::string path = folder.Path("WIRDAT");
    WriteFile(path, "one\ntwo\n");
    Harness h;
    h.endSignal = SIGHUP;
    ASSERT_TRUE(h.RunFile(path, keys));
    ASSERT_TRUE(h.ended);
    EXPECT_EQ(std::string(h.ended->what()), "the terminal has gone away");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
  }
}

TEST(EmergencySave, ANewFilesTextIsSavedPrivately) {
  TempFolder folder;
  const std::string path = folder.Path("NEW");
  Harness h;
  h.endSignal = SIGTERM;
  ASSERT_TRUE(h.RunFile(path, Keys("typed")));
  EXPECT_EQ(ReadFile(path + ".save"), "typed");
  EXPECT_EQ(ModeOf(path + ".save"), 0600u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"NEW.save"});
}

// A folder that takes no new file: the text goes to the home folder; when
// that refuses too, the ending says that the text could not be saved.
TEST(EmergencySave, AFolderThatRefusesSendsTheTextHomeOrSaysItIsLost) {
  TempFolder folder, home;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "one\n");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  ASSERT_EQ(::chmod(home.path().c_str(), 0777), 0);
  const auto endAsUser = [&](const std::string& homeFolder) {
    return velt::test::InChild([&]() -> std::string {
      if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        return "cannot leave root's privileges";
      Harness h;
      h.endSignal = SIGHUP;
      h.homeFolder = homeFolder;
      if (!h.RunFile(path, Keys("lost? ")) || !h.ended) return std::string("not ended");
      return std::string(h.ended->what());
    });
  };
  EXPECT_EQ(endAsUser(home.path()), "the terminal has gone away; the unsaved text is in " + home.Path("WIRDAT.save"));
  EXPECT_EQ(ReadFile(home.Path("WIRDAT.save")), "lost? one\n");
  ASSERT_EQ(::chmod(home.path().c_str(), 0555), 0);
  EXPECT_EQ(endAsUser(home.path()), "the terminal has gone away; the unsaved text could not be saved: cannot create " +
                                        path + ".save: Permission denied; cannot create " +
                                        home.Path("WIRDAT.save.1") + ": Permission denied");
  ::chmod(folder.path().c_str(), 0700);
  ::chmod(home.path().c_str(), 0700);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
}

// A save that was killed part-way left its temporary file: the next start
// of ed removes it, and leaves that of a writer that still runs.
TEST(EmergencySave, WhatAKilledSaveLeftGoesAtTheNextStart) {
  TempFolder folder;
  const velt::test::RunningProcess running;
  const std::string host = tools::HostForNames();
  const std::string stale = tools::TemporaryName("WIRDAT", velt::test::EndedProcessId(), host, "aaaaaa", 255);
  const std::string live = tools::TemporaryName("WIRDAT", running.pid(), host, "bbbbbb", 255);
  WriteFile(folder.Path("WIRDAT"), "one\n");
  WriteFile(folder.Path(stale), "half a save");
  WriteFile(folder.Path(live), "a save going on");
  Harness h;
  EXPECT_FALSE(h.RunFile(folder.Path("WIRDAT"), {}));
  std::vector<std::string> expected{live, "WIRDAT"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
}

}  // namespace
}  // namespace velt::ed::test
