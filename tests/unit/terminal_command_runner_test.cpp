// Which command processor runs a command line, and how it is started.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>

#include "harness/temp_folder.h"
#include "terminal/bell_speaker.h"
#include "terminal/child_process.h"
#include "terminal/command_processor_path.h"

namespace velt {
namespace {

// A set, non-empty comspec wins without regard to what is present. Null and empty are treated
// alike: the configured folder comes first, then the folder of the program itself. When neither
// holds vcmd, the configured path is still the answer.
TEST(Comspec, EnvironmentFirstThenVcmdInTheProgramsFolder) {
  const struct {
    const char* comspec;
    const char* exe;
    const char* programs;  // the programs' folder seen from velt's, as configured
    // The only paths that exist for this row; the disk is never asked.
    std::set<std::string> present;
    const char* expected;
  } cases[] = {
      {"/bin/mycmd", "/opt/v/bin/velt", "../libexec/velt", {"/opt/v/libexec/velt/vcmd"}, "/bin/mycmd"},
      {"", "/opt/v/bin/velt", "../libexec/velt", {"/opt/v/libexec/velt/vcmd"}, "/opt/v/libexec/velt/vcmd"},
      {nullptr,
       "/opt/v/bin/velt",
       "../libexec/velt",
       {"/opt/v/libexec/velt/vcmd", "/opt/v/bin/vcmd"},
       "/opt/v/libexec/velt/vcmd"},
      {nullptr, "/opt/v/bin/velt", "../libexec/velt", {"/opt/v/bin/vcmd"}, "/opt/v/bin/vcmd"},
      {nullptr, "/opt/v/bin/velt", "../libexec/velt", {}, "/opt/v/libexec/velt/vcmd"},  // named in the error
      {nullptr, "/b/build/bin/velt", "../libexec/velt", {"/b/build/libexec/velt/vcmd"}, "/b/build/libexec/velt/vcmd"},
      // Another LIBEXECDIR: only the configured folder is looked in, not libexec.
      {nullptr, "/usr/bin/velt", "../lib/velt", {"/usr/libexec/velt/vcmd", "/usr/lib/velt/vcmd"}, "/usr/lib/velt/vcmd"},
      {nullptr, "/usr/bin/velt", "../lib/velt", {"/usr/libexec/velt/vcmd"}, "/usr/lib/velt/vcmd"},
      {nullptr, "/usr/games/velt", "../../usr/libexec/velt", {"/usr/libexec/velt/vcmd"}, "/usr/libexec/velt/vcmd"},
  };
  for (const auto& c : cases) {
    // The set matches by exact text, so the path must have its ".." folded before it is probed:
    // /opt/v/bin/velt with ../libexec/velt has to ask for /opt/v/libexec/velt/vcmd.
    const std::string got =
        ResolveComspec(c.comspec, c.exe, c.programs, [&](const std::string& p) { return c.present.count(p) > 0; });
    EXPECT_EQ(got, c.expected) << (c.comspec ? c.comspec : "(unset)") << " " << c.exe;
  }
}

class RunAndWaitTest : public ::testing::Test {
 protected:
  // Without the executable bits the script exists but cannot be started, which is a different
  // failure from a missing file.
  std::string Script(const std::string& name, const std::string& body, bool executable = true) {
    return folder_.Write(name, "#!/bin/sh\n" + body, executable ? 0755 : 0644);
  }
  test::TempFolder folder_;
};

TEST_F(RunAndWaitTest, RunsTheProcessorWithSlashCAndTheLineAsOneArgument) {
  const std::string out = folder_.Path("args");
  // The quoted "$@" keeps each argument whole and the brackets show where it ends. A line split at
  // its spaces would give five bracketed lines instead of two. The exit status of 3 must not turn
  // the result into a failure.
  const std::string comspec = Script("cmd", "for a in \"$@\"; do echo \"[$a]\"; done > " + out + "\nexit 3\n");
  EXPECT_TRUE(RunAndWait(comspec, "SORTF.COM WIRDAT WIRDAT-U /+1,24", nullptr).ok()) << "its result is not examined";
  EXPECT_EQ(folder_.Read("args"), "[/C]\n[SORTF.COM WIRDAT WIRDAT-U /+1,24]\n");
}

TEST_F(RunAndWaitTest, WaitsForTheChildToEnd) {
  // The file is written only after the sleep, so a return before the child's end would find no
  // "done" to read.
  const std::string comspec = Script("slow", "sleep 0.2; echo done > " + folder_.Path("done") + "\n");
  EXPECT_TRUE(RunAndWait(comspec, "x", nullptr).ok());
  EXPECT_EQ(folder_.Read("done"), "done\n");
}

// VELT's own output may be redirected; the child speaks to the terminal.
TEST_F(RunAndWaitTest, TheTerminalIsTheChildsStandardInputOutputAndError) {
  const std::string terminal = folder_.Path("terminal");
  const int fd = ::open(terminal.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  // The write leaves the offset at 6, so it has to go back to 0 before the child can read the
  // line.
  ASSERT_EQ(::write(fd, "typed\n", 6), 6);
  ::lseek(fd, 0, SEEK_SET);
  const std::string comspec = Script("cmd", "read line; echo \"out $line\"; echo err >&2\n");
  EXPECT_TRUE(RunAndWait(comspec, "DIR", nullptr, fd).ok());
  ::close(fd);
  // Input, output and error share one file offset. Reading "typed" leaves it at 6, so the two
  // outputs follow the input in order and do not overwrite it.
  EXPECT_EQ(folder_.Read("terminal"), "typed\nout typed\nerr\n");
}

TEST_F(RunAndWaitTest, ProcessorThatCannotStartGivesTheReason) {
  const std::string missing = folder_.Path("missing");
  const Status notThere = RunAndWait(missing, "DIR", nullptr);
  EXPECT_EQ(notThere.err(), ENOENT);
  EXPECT_EQ(notThere.what(), "cannot start " + missing);
  EXPECT_EQ(RunAndWait(Script("plain", "", false), "DIR", nullptr).err(), EACCES);
}

TEST(BellSpeaker, RingsTheBellAndKeepsEveryTone) {
  std::string rung;
  BellSpeaker speaker([&](std::string_view bytes) { rung += bytes; });
  speaker.Tone(2000, 1);
  speaker.Tone(4000, 1);
  // One bell byte for each tone, whatever its numbers; the numbers themselves are kept in order,
  // in tones().
  EXPECT_EQ(rung, "\a\a");
  EXPECT_EQ(speaker.tones(), (std::vector<std::pair<int, int>>{{2000, 1}, {4000, 1}}));
}

}  // namespace
}  // namespace velt
