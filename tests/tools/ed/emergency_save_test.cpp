// A session ended from outside (the terminal gone, SIGHUP, SIGTERM, SIGINT,
// SIGQUIT) with unsaved changes: the whole text goes to NAME.save first,
// never over another file, and the ending names where it went.  What
// killed saves left beside the file goes when ed starts.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "common/files/temporary_name.h"
#include "ed_harness.h"
#include "harness/in_child.h"
#include "harness/process_ids.h"

namespace velt::ed::test {
namespace {

const std::string kOnDisk = "alpha\r\nbeta\r\n\xb3 gamma";
const Script kEdits = Join({{key::Down, key::End},
                            Keys(" two"),
                            {key::Enter},
                            Keys("new"),
                            {key::CtrlEnd},
                            Keys("\xdb"),
                            {key::CtrlHome, key::CtrlY}});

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

// A folder that takes no new file: the text goes to $HOME, else to the
// home folder of the user database, else to $TMPDIR or /tmp, where others
// may look, privately; only when every place refuses is it lost, and the
// ending says why for each.  Run as a user whom permissions stop.
enum class Place { Unset, Missing, AFile, Writable, ReadOnly };

struct Rescue {
  const char* name;
  Place home, userHome, temp;
  // After "the unsaved text ", with {F}, {H}, {U} and {T} for the file's
  // folder and the three places.
  std::string said;
  mode_t mode = 0;  // the copy's, where one is made
  rlim_t sizeLimit = RLIM_INFINITY;
};

void PrintTo(const Rescue& c, std::ostream* os) { *os << c.name; }

// The place as the editor is given it, made in `folder` as `place` says.
std::string Made(Place place, const TempFolder& folder, bool shared) {
  switch (place) {
    case Place::Unset: return "";
    case Place::Missing: EXPECT_EQ(::chmod(folder.path().c_str(), 0755), 0); return folder.Path("none");
    case Place::AFile: EXPECT_EQ(::chmod(folder.path().c_str(), 0755), 0); return folder.Write("file", "", 0644);
    case Place::Writable: EXPECT_EQ(::chmod(folder.path().c_str(), shared ? 01777 : 0777), 0); return folder.path();
    case Place::ReadOnly: EXPECT_EQ(::chmod(folder.path().c_str(), 0555), 0); return folder.path();
  }
  return "";
}

std::string Filled(std::string text, const std::vector<std::pair<std::string, std::string>>& names) {
  for (const auto& [mark, name] : names)
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), name);
  return text;
}

class FolderRefuses : public ::testing::TestWithParam<Rescue> {};

TEST_P(FolderRefuses, TheTextGoesToTheFirstPlaceThatTakesItOrTheEndingSaysWhyNot) {
  const Rescue& c = GetParam();
  TempFolder folder, home, userHome, temp;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "one\n");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  const std::string homeFolder = Made(c.home, home, false), userHomeFolder = Made(c.userHome, userHome, false),
                    tempFolder = Made(c.temp, temp, true);
  const std::string ended = velt::test::InChildAsUser([&]() -> std::string {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{c.sizeLimit, c.sizeLimit};
    if (c.sizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "cannot limit the file size";
    Harness h;
    h.endSignal = SIGHUP;
    h.homeFolder = homeFolder;
    h.userHomeFolder = userHomeFolder;
    h.tempFolder = tempFolder;
    if (!h.RunFile(path, Keys("lost? ")) || !h.ended) return "not ended";
    return std::string(h.ended->what());
  });
  const std::string said =
      Filled(c.said, {{"{F}", folder.path()}, {"{H}", homeFolder}, {"{U}", userHomeFolder}, {"{T}", tempFolder}});
  EXPECT_EQ(ended, "the terminal has gone away; the unsaved text " + said);
  if (said.starts_with("is in ")) {
    const std::string copy = said.substr(6);
    EXPECT_EQ(ReadFile(copy), "lost? one\n");
    EXPECT_EQ(ModeOf(copy), c.mode);
  } else {
    for (const TempFolder* place : {&home, &userHome, &temp})
      for (const std::string& name : place->Names()) EXPECT_FALSE(name.starts_with("WIRDAT")) << name;
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
  EXPECT_EQ(ReadFile(path), "one\n");
}

const std::string kBesideRefused = "could not be saved: cannot create {F}/WIRDAT.save: Permission denied";

INSTANTIATE_TEST_SUITE_P(
    Places, FolderRefuses,
    ::testing::Values(
        Rescue{"Home", Place::Writable, Place::Writable, Place::Writable, "is in {H}/WIRDAT.save", 0666},
        Rescue{"HomeUnset", Place::Unset, Place::Writable, Place::Writable, "is in {U}/WIRDAT.save", 0666},
        Rescue{"HomeIsAFile", Place::AFile, Place::Writable, Place::Writable, "is in {U}/WIRDAT.save", 0666},
        Rescue{"HomeUnsetAndNoUserHome", Place::Unset, Place::Missing, Place::Writable, "is in {T}/WIRDAT.save", 0600},
        Rescue{"HomesReadOnly", Place::ReadOnly, Place::ReadOnly, Place::Writable, "is in {T}/WIRDAT.save", 0600},
        Rescue{"EveryPlaceRefuses", Place::ReadOnly, Place::Missing, Place::ReadOnly,
               kBesideRefused + "; cannot create {H}/WIRDAT.save: Permission denied; cannot create {U}/WIRDAT.save: "
                                "No such file or directory; cannot create {T}/WIRDAT.save: Permission denied"},
        Rescue{"TempFull", Place::Unset, Place::Unset, Place::Writable,
               kBesideRefused + "; cannot write {T}/WIRDAT.save: File too large", 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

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
