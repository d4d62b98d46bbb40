// The program lookup on PATH, and the print spooler found and run through it.
#include "common/programs/print_spooler.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <csignal>

#include "common/programs/program_lookup.h"
#include "harness/child_process.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

using velt::test::TempFolder;
using velt::test::WriteScript;

TEST(ProgramLookup, TheFirstFolderWithAnExecutableFileWins) {
  TempFolder first, second, here;
  WriteScript(second.Path("lp"), "exit 0");
  WriteScript(first.Path("lpr"), "exit 0");
  WriteScript(second.Path("lpr"), "exit 0");
  // This file comes first on the path, so the lookup has to pass over it and go on to the second
  // folder instead of giving up.
  first.Write("lp", "not a program", 0644);  // no execute right
  // A folder with mode 0755 carries execute bits too, so a test of those bits alone would take it
  // for the program.
  ASSERT_EQ(::mkdir((first.Path("sortf")).c_str(), 0755), 0);
  WriteScript(second.Path("sortf"), "exit 0");
  WriteScript(here.Path("list"), "exit 0");
  const std::string path = first.path() + ":" + second.path();
  EXPECT_EQ(FindOnPath("lpr", path), first.Path("lpr"));
  EXPECT_EQ(FindOnPath("lp", path), second.Path("lp"));
  EXPECT_EQ(FindOnPath("sortf", path), second.Path("sortf")) << "a folder is not a program";
  EXPECT_EQ(FindOnPath("ed", path), std::nullopt);
  EXPECT_EQ(FindOnPath("", path), std::nullopt);
  // The current folder belongs to the whole process, so it is kept here and put back at the end,
  // before the temporary folder that was entered goes away. The checks in the loop are EXPECTs so
  // that a failure still reaches that step.
  char back[PATH_MAX];
  ASSERT_NE(::getcwd(back, sizeof back), nullptr);
  ASSERT_EQ(::chdir(here.path().c_str()), 0);
  // An empty entry in PATH means the current folder, whether the whole text is empty or the colon
  // stands first, last or doubled. Only `here` holds "list", and the answer keeps the relative
  // form "./list".
  for (const std::string& with_current : {std::string(), ":" + path, path + ":", first.path() + "::" + second.path()}) {
    EXPECT_EQ(FindOnPath("list", with_current), "./list") << "'" << with_current << "'";
  }
  ASSERT_EQ(::chdir(back), 0);
}

TEST(PrintSpooler, LpBeforeLprAndNoneWithoutEither) {
  TempFolder both, lpr_only, none;
  WriteScript(both.Path("lp"), "exit 0");
  WriteScript(both.Path("lpr"), "exit 0");
  WriteScript(lpr_only.Path("lpr"), "exit 0");
  const auto lp = FindPrintSpooler(both.path());
  ASSERT_TRUE(lp);
  EXPECT_EQ(lp->name, "lp");
  EXPECT_EQ(lp->path, both.Path("lp"));
  // The first folder has neither program, so the search goes through the whole path before it
  // settles for lpr.
  const auto lpr = FindPrintSpooler(none.path() + ":" + lpr_only.path());
  ASSERT_TRUE(lpr);
  EXPECT_EQ(lpr->name, "lpr");
  EXPECT_FALSE(FindPrintSpooler(none.path()));
}

// A spooler that says its arguments, whether its input was empty and
// whether it leads a session of its own, then ends as `ending` says.
PrintSpooler FakeSpooler(const TempFolder& bin, const std::string& name, const std::string& ending) {
  // The brackets show where each argument begins and ends. `read` fails on empty input, and field
  // 6 of the stat line is the session id, which equals the shell's own pid only in a session
  // leader. That part goes to stderr, so finding it in the output shows that both streams are
  // collected.
  WriteScript(bin.Path(name),
              "for a in \"$@\"; do printf '[%s]' \"$a\"; done\n"
              "if read -r line; then printf ' input'; else printf ' no input'; fi\n"
              "[ \"$(cut -d' ' -f6 /proc/$$/stat)\" = $$ ] && printf ', own session' >&2\n"
              "echo\n" +
                  ending);
  // The path points into `bin`, so that folder must outlive the run.
  return {name, bin.Path(name)};
}

TEST(PrintSpooler, TheJobsTitleAndFileAreItsWordsAndItsInputIsEmpty) {
  TempFolder bin;
  struct Case {
    const char* spooler;
    SpoolJob job;
    std::string said;
  };
  // Without a title the file is the only argument; with one, lp gets it after -t and lpr after -J.
  // A file named "-odd" is passed as "./-odd" so that it can't be read as an option, while the
  // title is left as it is because it follows its own flag.
  const Case cases[] = {
      {"lp", {"WIRDAT-U", "", true}, "[WIRDAT-U] no input, own session\n"},
      {"lp", {"prints/copy", "WIRDAT", true}, "[-t][WIRDAT][prints/copy] no input, own session\n"},
      {"lpr", {"prints/copy", "WIRDAT", true}, "[-J][WIRDAT][prints/copy] no input, own session\n"},
      {"lpr", {"-odd", "-odd", true}, "[-J][-odd][./-odd] no input, own session\n"},
  };
  for (const Case& c : cases) {
    const Result<SpoolerExit> ran = RunPrintSpooler(FakeSpooler(bin, c.spooler, "exit 0"), c.job);
    // The outer result says whether the program could be started, the inner ok() whether it ended
    // well.
    ASSERT_TRUE(ran.ok()) << ran.status().Text();
    EXPECT_TRUE(ran.value().ok());
    EXPECT_EQ(ran.value().output, c.said);
  }
}

TEST(PrintSpooler, ItsEndingIsToldAndAProgramThatCannotStartIsAFailure) {
  TempFolder bin;
  const SpoolJob job{"WIRDAT", "", true};
  const Result<SpoolerExit> failed = RunPrintSpooler(FakeSpooler(bin, "lp", "exit 3"), job);
  ASSERT_TRUE(failed.ok());
  EXPECT_FALSE(failed.value().ok());
  EXPECT_EQ(failed.value().status, 3);
  EXPECT_EQ(failed.value().signal, 0);
  const Result<SpoolerExit> killed = RunPrintSpooler(FakeSpooler(bin, "lpr", "kill -TERM $$"), job);
  ASSERT_TRUE(killed.ok());
  EXPECT_FALSE(killed.value().ok());
  EXPECT_EQ(killed.value().signal, SIGTERM);
  // clang-format off
  bin.Write("broken", "\x7f" "ELF but not really", 0755);
  // clang-format on
  const Result<SpoolerExit> broken = RunPrintSpooler({"lp", bin.Path("broken")}, job);
  // The file has the execute right but no form the kernel can run, so exec itself fails. That
  // comes back as a failed result with the path and the system's reason, not as an exit status of
  // a spooler that ran.
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.status().Text(), "cannot start " + bin.Path("broken") + ": Exec format error");
}

}  // namespace
}  // namespace velt::tools
