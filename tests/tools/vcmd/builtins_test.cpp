// COPY, DIR and PRINT called directly, in a folder of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "builtins.h"
#include "harness/child_process.h"
#include "harness/in_child.h"
#include "harness/temp_folder.h"
#include "print_command.h"

namespace velt::vcmd {
namespace {

using test::TempFolder;
using test::WriteScript;

// What one call left behind. The two streams are kept apart because the tests check where a text
// goes as well as what it says: a refused COPY puts its reason on err, yet still writes "0 file(s)
// copied" to out.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Takes whatever can be called with the words and two streams and gives an int, as RunCopy and
// RunDir can. RunPrint also needs a setting and a pause, so the PRINT tests build their Outcome
// themselves.
template <typename Command>
Outcome RunBuiltin(Command command, const Words& args) {
  std::ostringstream out, err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

// The nine permission bits only, without file type or sticky bit. Since info starts zeroed, a path
// that stat cannot read gives 0, which matches none of the modes expected here.
unsigned ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

// "...  YYYY-MM-DD  HH:MM".
bool EndsWithDateAndTime(const std::string& line) {
  // A 'd' stands for one digit and every other character for itself, so "  2024-01-05  09:30"
  // fits. Only the shape is checked: 99:99 would fit as well.
  const std::string shape = "  dddd-dd-dd  dd:dd";
  // Without this the unsigned subtraction below would wrap round and substr would throw on a short
  // line.
  if (line.size() < shape.size()) return false;
  const std::string tail = line.substr(line.size() - shape.size());
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool ok = shape[i] == 'd' ? (tail[i] >= '0' && tail[i] <= '9') : tail[i] == shape[i];
    if (!ok) return false;
  }
  return true;
}

// Each test gets a new folder with two files that differ in both content and mode, so that what is
// found afterwards tells which file it came from.
class CopyCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("WIRDAT-U", "sorted\n", 0644);
    folder.Write("WIRDAT", "master\n", 0600);
  }
  Outcome copy(const Words& args) { return RunBuiltin(RunCopy, args); }
  TempFolder folder;
};

// The target was 0600 and the source 0644, so 0600 afterwards shows that the mode was not taken
// from the source. The list of names shows that no temporary file stayed behind.
TEST_F(CopyCommand, ReplacesTheTargetKeepingItsPermissions) {
  const auto result = copy({folder.Path("WIRDAT-U"), folder.Path("WIRDAT")});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "        1 file(s) copied\n");
  EXPECT_EQ(folder.Read("WIRDAT"), "sorted\n");
  EXPECT_EQ(ModeOf(folder.Path("WIRDAT")), 0600u);
  EXPECT_EQ(folder.Names(), (Words{"WIRDAT", "WIRDAT-U"}));
}

TEST_F(CopyCommand, ANewTargetTakesTheSourcesPermissions) {
  ASSERT_EQ(copy({folder.Path("WIRDAT-U"), folder.Path("NEW")}).status, 0);
  EXPECT_EQ(folder.Read("NEW"), "sorted\n");
  // The umask may take group and other bits from the source's 0644: 022 leaves 0644 and 077 leaves
  // 0600. Under the mask 0700 both give 0600, so the test does not depend on who runs it.
  EXPECT_EQ(ModeOf(folder.Path("NEW")) & 0700, 0600u);
}

// A private file's copy is as private, whatever the umask allows.
TEST_F(CopyCommand, ANewTargetIsNeverMoreOpenThanItsSource) {
  ASSERT_EQ(copy({folder.Path("WIRDAT"), folder.Path("NEW")}).status, 0);
  EXPECT_EQ(folder.Read("NEW"), "master\n");
  // All nine bits are compared here, since 0600 has no group or other bits for a umask to take. A
  // file made as 0666 under umask 022 would show up as 0644.
  EXPECT_EQ(ModeOf(folder.Path("NEW")), 0600u);
}

TEST_F(CopyCommand, AReplacedTargetKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  // User and group get different numbers, so that a mix-up of the two would fail below.
  ASSERT_EQ(::chown(folder.Path("WIRDAT").c_str(), 65534, 65533), 0);
  ASSERT_EQ(copy({folder.Path("WIRDAT-U"), folder.Path("WIRDAT")}).status, 0);
  struct stat info {};
  ASSERT_EQ(::stat(folder.Path("WIRDAT").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65533u);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(folder.Read("WIRDAT"), "sorted\n");
}

// The source must be found before anything happens to the target. The count line is written on
// failure too, with 0.
TEST_F(CopyCommand, AMissingSourceLeavesTheTargetUntouched) {
  const auto result = copy({folder.Path("WIRDAT-N"), folder.Path("WIRDAT")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "File not found - " + folder.Path("WIRDAT-N") + "\n");
  EXPECT_EQ(result.out, "        0 file(s) copied\n");
  EXPECT_EQ(folder.Read("WIRDAT"), "master\n");
  EXPECT_EQ(folder.Names(), (Words{"WIRDAT", "WIRDAT-U"}));
}

// The four targets are the same path, a detour through ".", another case, and the folder alone,
// which means the file of that name inside it. Comparing the names as text would catch only the
// first, so COPY has to resolve the target first.
TEST_F(CopyCommand, RefusesToCopyAFileOntoItselfHoweverItIsNamed) {
  for (const auto& target :
       {folder.Path("WIRDAT"), folder.path() + "/./WIRDAT", folder.Path("wirdat"), folder.path()}) {
    const auto result = copy({folder.Path("WIRDAT"), target});
    EXPECT_EQ(result.status, 1) << target;
    EXPECT_EQ(result.err, "File cannot be copied onto itself\n");
    EXPECT_EQ(result.out, "        0 file(s) copied\n");
  }
  // One look after the loop is enough: source and target are the same file, so damage done in any
  // round would still be there.
  EXPECT_EQ(folder.Read("WIRDAT"), "master\n");
}

TEST_F(CopyCommand, NamesAreCaseBlindAsOnDos) {
  const auto result = copy({folder.Path("wirdat-u"), folder.Path("Wirdat")});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(folder.Read("WIRDAT"), "sorted\n");
  // If only the source were looked up without regard to case, the copy would land in a new
  // "Wirdat" and three names would be listed.
  EXPECT_EQ(folder.Names(), (Words{"WIRDAT", "WIRDAT-U"})) << "a second file in another case";
}

// The other folder starts empty, so the file read there can only have come from this copy, under
// the source's own name.
TEST_F(CopyCommand, IntoAFolderKeepsTheName) {
  TempFolder other;
  ASSERT_EQ(copy({folder.Path("WIRDAT-U"), other.path()}).status, 0);
  EXPECT_EQ(other.Read("WIRDAT-U"), "sorted\n");
}

TEST_F(CopyCommand, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
  const auto result = copy({folder.Path("WIRDAT-U"), folder.Path("missing-folder/WIRDAT")});
  EXPECT_EQ(result.status, 1);
  // Only the path is looked for, as the reason after it is left open.
  EXPECT_NE(result.err.find("missing-folder/WIRDAT"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "        0 file(s) copied\n");
  EXPECT_EQ(folder.Names(), (Words{"WIRDAT", "WIRDAT-U"}));
}

// A rename needs write permission on the folder, not on the file it replaces, so COPY must look at
// the target's own mode. The test is not skipped for root, whom 0444 would not stop from opening
// the file: the refusal cannot rest on a failed open.
TEST_F(CopyCommand, AReadOnlyTargetIsRefusedAndLeftAlone) {
  ASSERT_EQ(::chmod(folder.Path("WIRDAT").c_str(), 0444), 0);
  const auto result = copy({folder.Path("WIRDAT-U"), folder.Path("WIRDAT")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Access denied - " + folder.Path("WIRDAT") + "\n");
  EXPECT_EQ(result.out, "        0 file(s) copied\n");
  EXPECT_EQ(folder.Read("WIRDAT"), "master\n");
  EXPECT_EQ(ModeOf(folder.Path("WIRDAT")), 0444u);
  EXPECT_EQ(folder.Names(), (Words{"WIRDAT", "WIRDAT-U"}));
}

// In a folder that other users may write, another user's link is not
// followed to the file it names: COPY refuses, naming it.  Such a link as
// the source is read, since reading it writes nothing.
TEST_F(CopyCommand, AnotherUsersLinkInASharedFolderIsNotFollowedToBeWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  TempFolder shared;
  const std::string planted = shared.Link("WIRDAT", folder.Path("WIRDAT"), test::kUnprivilegedUser);
  // Open to all with the sticky bit, as /tmp usually is. This makes the folder one that others may
  // write, the condition under which the link is refused.
  ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
  const auto result = copy({folder.Path("WIRDAT-U"), planted});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "not following " + planted + ": another user's link in a folder that others may write\n");
  EXPECT_EQ(result.out, "        0 file(s) copied\n");
  EXPECT_EQ(folder.Read("WIRDAT"), "master\n");
  // The link must still be a link: replacing it with a regular file would leave the master whole
  // and yet be wrong.
  EXPECT_EQ(shared.Look("WIRDAT"), "link to " + folder.Path("WIRDAT"));
  EXPECT_EQ(shared.Names(), Words{"WIRDAT"});

  EXPECT_EQ(copy({planted, folder.Path("COPIED")}).status, 0);
  EXPECT_EQ(folder.Read("COPIED"), "master\n");
}

// With too many words the message names the first one beyond the two that COPY takes.
TEST_F(CopyCommand, WrongUseIsSaid) {
  EXPECT_EQ(copy({}).err, "Required parameter missing\n");
  EXPECT_EQ(copy({"a", "b", "c"}).err, "Too many parameters - c\n");
}

// The sizes 1234, 5 and 0 add up to 1,239, and the empty file still counts among the three. OTHER
// does not fit the pattern and must add nothing to the total.
TEST(DirCommand, ListsTheMatchesInNameOrderWithSizeDateTimeAndATotal) {
  TempFolder folder;
  folder.Write("WIRDAT-U", std::string(1234, 'x'));
  folder.Write("WIRDAT", "12345");
  folder.Write("wirdat-c", "");
  folder.Write("OTHER", "zz");
  folder.Write(".WIRDAT-U.tmp", "hidden");
  const auto result = RunBuiltin(RunDir, {folder.Path("WIRDAT*")});
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string& out = result.out;
  // Searching backwards from position 0 can match only there, so this asks whether the report
  // starts with the heading.
  EXPECT_EQ(out.rfind(" Directory of " + folder.path() + "\n\n", 0), 0u) << out;
  // The blank after each name matters: a bare "WIRDAT" would also be found inside "WIRDAT-U".
  const auto at_u = out.find("WIRDAT-U "), at_c = out.find("wirdat-c "), at_master = out.find("WIRDAT ");
  ASSERT_NE(at_u, std::string::npos) << out;
  ASSERT_NE(at_c, std::string::npos) << out;
  ASSERT_NE(at_master, std::string::npos) << out;
  // Name order ignores case. By byte value the lower-case wirdat-c would come last, after
  // WIRDAT-U.
  EXPECT_LT(at_master, at_c);
  EXPECT_LT(at_c, at_u);
  EXPECT_NE(out.find("1,234  "), std::string::npos) << out;
  EXPECT_EQ(out.find("OTHER"), std::string::npos);
  EXPECT_EQ(out.find(".WIRDAT-U.tmp"), std::string::npos);
  EXPECT_NE(out.find("        3 file(s)          1,239 bytes\n"), std::string::npos) << out;
  // Cut before the line feed, since the date and time are compared with the very end of the text.
  const std::string line = out.substr(at_u, out.find('\n', at_u) - at_u);
  EXPECT_TRUE(EndsWithDateAndTime(line)) << line;
}

// The folder is not empty, so it is the pattern that finds nothing.
TEST(DirCommand, SaysWhenNoFileIsFound) {
  TempFolder folder;
  folder.Write("OTHER", "zz");
  const auto result = RunBuiltin(RunDir, {folder.Path("WIRDAT*")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "File Not Found\n");
}

// A folder named without a pattern is listed as a whole. Files and folders are counted on separate
// lines, and SUB adds nothing to the bytes.
TEST(DirCommand, AFolderListsAllItHolds) {
  TempFolder folder;
  folder.Write("A", "1");
  ::mkdir(folder.Path("SUB").c_str(), 0755);
  const auto result = RunBuiltin(RunDir, {folder.path()});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("<DIR>"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("        1 file(s)              1 bytes\n        1 dir(s)\n"), std::string::npos)
      << result.out;
}

// Takes the place of the wait for a key, so no test blocks on a terminal. It only counts, and the
// count grows until a test sets it back to 0.
class RecordingPause : public KeyPause {
 public:
  void wait(std::ostream&) override { ++waits; }
  int waits = 0;
};

// The bytes a terminal acts on: below a blank, DEL, and the 8-bit controls
// (alone or as UTF-8); what is left after the report's own line ends.
bool HasControlBytes(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A plain char may be signed, and then 0x9b would be negative and miss the ranges below.
    const auto byte = static_cast<unsigned char>(text[i]);
    // A line feed that came from a name passes here as well; counting the lines of the listing is
    // what catches that.
    if (byte == '\n') continue;
    if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && byte < 0xa0)) return true;
    // 0xc2 lies outside the range above, but with 0x9b after it it is the UTF-8 form of an 8-bit
    // control. The pair c2 a0, a no-break space, passes.
    if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0) return true;
  }
  return false;
}

// Counts line feeds, so text after the last one is not a line.
int CountLines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// A name can hold any byte but / and NUL: an escape sequence or a line feed
// in it must not reach the terminal as such, nor fake a line of the report.
TEST(ControlBytesInNames, NoCommandSendsThemToTheTerminal) {
  TempFolder folder;
  // clang-format off
  const std::string odd = "WIRDAT\033[31mRED\nFAKE 1 file(s)\r\x7f\xc2\x9b" "2J";
  // clang-format on
  folder.Write(odd, "x");
  folder.Write("WIRDAT-U", "sorted\n");
  ::mkdir(folder.Path(odd + "D").c_str(), 0755);
  struct Case {
    const char* what;
    std::function<Outcome()> run;
    std::string expected_shown;
  };
  // Each control character becomes one "?". The three before "2J" are the carriage return, DEL and
  // the pair c2 9b, which counts as one character.
  const std::string shown = "WIRDAT?[31mRED?FAKE 1 file(s)???2J";
  RecordingPause pause;
  const Case cases[] = {
      {"DIR", [&] { return RunBuiltin(RunDir, {folder.Path("WIRDAT*")}); }, shown},
      {"DIR of a folder so named", [&] { return RunBuiltin(RunDir, {folder.Path(odd + "D/*")}); },
       folder.path() + "/" + shown + "D"},
      // clang-format off
      {"COPY of a missing source", [&] { return RunBuiltin(RunCopy, {folder.Path(odd + "X"), folder.Path("OUT")}); },
       shown + "X"},
      // clang-format on
      {"COPY onto a read-only target",
       [&] {
         ::chmod(folder.Path(odd).c_str(), 0444);
         // With the mode just set to 0444, COPY refuses the target and has to name it.
         return RunBuiltin(RunCopy, {folder.Path("WIRDAT-U"), folder.Path(odd)});
       },
       shown},
      {"COPY into a missing folder",
       // clang-format off
       [&] { return RunBuiltin(RunCopy, {folder.Path("WIRDAT-U"), folder.Path(odd + "/X")}); }, shown + "/X"},
      {"COPY with too many words", [&] { return RunBuiltin(RunCopy, {"A", "B", odd}); }, shown},
      {"DIR with too many words", [&] { return RunBuiltin(RunDir, {"A", odd}); }, shown},
      {"PRINT of a missing file", [&] {
         // The folder given for the search holds no spooler and the file is missing too, but
         // either failure names the file, which is all this case needs.
         std::ostringstream out, err;
         const int status = RunPrint({folder.Path(odd + "X")}, {folder.path(), "", ""}, out, err, pause);
         return Outcome{status, out.str(), err.str()};
         // clang-format on
       },
       shown + "X"},
  };
  for (const auto& c : cases) {
    const auto result = c.run();
    // DIR shows the name on out and the failures show it on err, so both are searched together.
    const std::string all = result.out + result.err;
    EXPECT_FALSE(HasControlBytes(all)) << c.what << ": " << all;
    // Without this a command that left the name out altogether would pass.
    EXPECT_NE(all.find(c.expected_shown), std::string::npos) << c.what << ": " << all;
  }
  const auto listed = RunBuiltin(RunDir, {folder.Path("WIRDAT*")});
  // Heading, blank line, three entries (the odd file, the odd folder, WIRDAT-U), the files' total
  // and the folders' total make 7. A line feed let through from a name would make more.
  EXPECT_EQ(CountLines(listed.out), 7) << "a name made a line of its own:\n" << listed.out;
}

class PrintCommand : public ::testing::Test {
 protected:
  void SetUp() override { folder.Write("WIRDAT-U", "sorted\n"); }

  // The setting's first field is the search path for the spooler; the other two may name a
  // printer.
  Outcome print(const Words& args, const PrintSetting& setting) {
    std::ostringstream out, err;
    const int status = RunPrint(args, setting, out, err, pause);
    return {status, out.str(), err.str()};
  }

  // A spooler that records its arguments and ends with `status`.
  void install(const std::string& name, int status) {
    // Appends its own path and its words, so the queue tells which spooler ran, with what, and how
    // often.
    WriteScript(bin.Path(name), "echo \"$0 $*\" >> " + bin.Path("queue") + "\nexit " + std::to_string(status));
  }

  TempFolder folder, bin;
  RecordingPause pause;
};

// Both spoolers are there and the queue holds a single line, so lp is preferred and lpr is not run
// as well.
TEST_F(PrintCommand, QueuesWithLpAndReturnsAtOnce) {
  install("lp", 0);
  install("lpr", 0);
  const auto result = print({folder.Path("WIRDAT-U")}, {bin.path(), "", ""});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, folder.Path("WIRDAT-U") + " is queued for printing (lp)\n");
  EXPECT_EQ(bin.Read("queue"), bin.Path("lp") + " " + folder.Path("WIRDAT-U") + "\n");
  EXPECT_EQ(pause.waits, 0);
}

TEST_F(PrintCommand, UsesLprWhenThereIsNoLp) {
  install("lpr", 0);
  EXPECT_EQ(print({folder.Path("wirdat-u")}, {bin.path(), "", ""}).status, 0);
  // The name was typed in lower case, but the spooler is handed the name the file really has.
  EXPECT_EQ(bin.Read("queue"), bin.Path("lpr") + " " + folder.Path("WIRDAT-U") + "\n");
}

TEST_F(PrintCommand, EveryFailureSaysWhyAndWaitsForAKey) {
  struct Case {
    const char* spooler;
    int spooler_status;
    const char* file;
    const char* why;
  };
  const Case cases[] = {{nullptr, 0, "WIRDAT-U", "no print spooler (lp or lpr) is installed"},
                        {"lp", 0, "WIRDAT-N", "File not found"},
                        {"lp", 3, "WIRDAT-U", "lp failed with status 3"}};
  for (const auto& c : cases) {
    // A new folder each round, so that the lp of one case is not found in the next. With a null
    // spooler it stays empty.
    TempFolder spoolers;
    if (c.spooler != nullptr) {
      WriteScript(spoolers.Path(c.spooler), "exit " + std::to_string(c.spooler_status));
    }
    // The pause belongs to the fixture and would otherwise carry its count from case to case.
    pause.waits = 0;
    const auto result = print({folder.Path(c.file)}, {spoolers.path(), "", ""});
    EXPECT_EQ(result.status, 1) << c.why;
    EXPECT_EQ(result.err, "PRINT: cannot print " + folder.Path(c.file) + ": " + c.why + "\n");
    EXPECT_EQ(pause.waits, 1) << c.why;
  }
}

// Without a file PRINT only reports, and even its failure does not wait for a key.
TEST_F(PrintCommand, AloneSaysWhichSpoolerAndPrinter) {
  install("lp", 0);
  EXPECT_EQ(print({}, {bin.path(), "", ""}).out, "PRINT uses " + bin.Path("lp") + ", the system's default printer\n");
  // When both printer fields are filled, the first one wins.
  EXPECT_EQ(print({}, {bin.path(), "laser", "other"}).out, "PRINT uses " + bin.Path("lp") + ", printer laser\n");
  const auto none = print({}, {folder.path(), "", ""});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "PRINT: no print spooler (lp or lpr) is installed\n");
  EXPECT_EQ(pause.waits, 0);
  EXPECT_FALSE(bin.Read("queue").size() > 0) << "PRINT alone printed something";
}

}  // namespace
}  // namespace velt::vcmd
