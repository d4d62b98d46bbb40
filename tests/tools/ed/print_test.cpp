// Printing from the F3 menu, and the spooler that hands a file to lp or lpr.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "ed_harness.h"
#include "spooler.h"

namespace velt::ed::test {
namespace {

// With nothing unsaved, the job's file must be the path itself, not a copy; the title is the bare
// file name without its folder.
TEST(Print, AnUnchangedFileIsSpooledAsItIs) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "on disk\n");
  Harness h;
  EXPECT_FALSE(h.RunFile(path, {key::F3, "p"}));
  ASSERT_EQ(h.spooler.jobs.size(), 1u);
  EXPECT_EQ(h.spooler.jobs[0].file, path);
  EXPECT_EQ(h.spooler.jobs[0].title, "WIRDAT");
  EXPECT_EQ(h.Last().windows, 0);
  // The first 44 columns are compared, so the expected text stops inside the word "file": one
  // blank, then the message with the spooler's answer after the file name.
  EXPECT_EQ(h.Last().video.RowText(kKeyRow).substr(0, 44), " Printing WIRDAT: request id is PRN-1 (1 fil");
  EXPECT_EQ(h.Last().video.AttrAt(kKeyRow, 1), kStatusAttr);
}

// The honest form for unsaved text: what is on the screen is printed, from
// a copy that is removed afterwards, and the message says it is not saved.
TEST(Print, UnsavedChangesArePrintedFromACopy) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "on disk\r\n");
  Harness h;
  // The copy is made in the same folder as the file, so a copy left behind would show up in the
  // folder's names below.
  h.tempFolder = folder.path();
  EXPECT_FALSE(h.RunFile(path, Join({Keys("edited "), {key::F3, "P"}})));
  ASSERT_EQ(h.spooler.jobs.size(), 1u);
  EXPECT_NE(h.spooler.jobs[0].file, path);
  EXPECT_EQ(h.spooler.jobs[0].title, "WIRDAT");
  // The bytes come from the job's own record because the copy no longer exists by now; the CR LF
  // ending must survive the copying.
  EXPECT_EQ(h.spooler.jobs[0].contents, "edited on disk\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});  // the copy is gone
  EXPECT_EQ(ReadFile(path), "on disk\r\n");
  EXPECT_NE(h.Last().video.RowText(kKeyRow).find("not saved yet"), std::string::npos);
  EXPECT_NE(h.Last().video.RowText(kStatusRow).find("Changed"), std::string::npos);
}

TEST(Print, ASpoolerFailureIsShownAsAnError) {
  InMemory ed("a\n");
  ed.spooler.answer = {false, "lp: Error - no default destination available."};
  EXPECT_FALSE(ed.Keys({key::F3, "P"}));
  // The 60 columns take in a blank on each side of the message, so the match also shows that
  // nothing follows the full stop directly.
  EXPECT_EQ(ed.Last().video.RowText(kKeyRow).substr(0, 60),
            " Not printed: lp: Error - no default destination available. ");
  EXPECT_EQ(ed.Last().video.AttrAt(kKeyRow, 1), kErrorAttr);
  EXPECT_FALSE(ed.editor.Done());
}

// Stand-ins for the spooler programs: each records its arguments, whether
// its input was empty, and the file's bytes, then answers like the real one.
void FakeProgram(const TempFolder& folder, const std::string& name, const std::string& answer, int status) {
  // The log lies beside the script, found through $0, and each argument is put in brackets so that
  // a split or joined argument shows. The last argument is taken as the file to copy into the log.
  // The second line of output is there to show that only the first becomes the message. The answer
  // stands in single quotes, so it must not hold one itself.
  const std::string script =
      "#!/bin/sh\n"
      "log=\"$(dirname \"$0\")/" +
      name +
      ".log\"\n"
      "for a in \"$@\"; do printf '[%s]' \"$a\" >>\"$log\"; done\n"
      "if read -r line; then echo ' input' >>\"$log\"; else echo ' no input' >>\"$log\"; fi\n"
      "for a in \"$@\"; do last=\"$a\"; done\n"
      "cat -- \"$last\" >>\"$log\"\n"
      "echo '" +
      answer +
      "'\n"
      "echo 'second line'\n"
      "exit " +
      std::to_string(status) + "\n";
  const std::string path = folder.Path(name);
  WriteFile(path, script);
  // A failed ASSERT returns only from this helper, which is also why it has to be void; the
  // calling test goes on.
  ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
}

TEST(SystemSpooler, HandsTheFileToLpWithATitleAndNoInput) {
  TempFolder bin;
  TempFolder files;
  FakeProgram(bin, "lp", "request id is PRN-7 (1 file(s))", 0);
  FakeProgram(bin, "lpr", "wrong one", 0);
  WriteFile(files.Path("copy"), "text\n");
  // The search must get past a folder that does not exist, and take lp although lpr is in the same
  // folder.
  SystemSpooler spooler("/nonexistent:" + bin.path());
  const SpoolResult result = spooler.Print(files.Path("copy"), "WIRDAT");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.message, "request id is PRN-7 (1 file(s))");
  EXPECT_EQ(ReadFile(bin.Path("lp.log")), "[-t][WIRDAT][" + files.Path("copy") + "] no input\ntext\n");
}

// The title follows -J as its value and stays "-odd", while the file becomes "./-odd" so that lpr
// cannot read it as an option.
TEST(SystemSpooler, FallsBackToLprAndGuardsADashName) {
  TempFolder bin;
  FakeProgram(bin, "lpr", "", 0);
  SystemSpooler spooler(bin.path());
  const SpoolResult result = spooler.Print("-odd", "-odd");
  EXPECT_TRUE(result.ok);
  EXPECT_NE(ReadFile(bin.Path("lpr.log")).find("[-J][-odd][./-odd]"), std::string::npos);
}

TEST(SystemSpooler, ReportsTheSpoolersComplaint) {
  TempFolder bin;
  FakeProgram(bin, "lp", "lp: Error - no default destination available.", 1);
  // /dev/null gives the script an empty file to copy, so no file has to be written; the exit
  // status of 1 alone makes the result a failure.
  const SpoolResult result = SystemSpooler(bin.path()).Print("/dev/null", "x");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "lp: Error - no default destination available.");
}

TEST(SystemSpooler, SaysSoWhenThereIsNone) {
  // The empty folder is the whole search path, so an lp installed on the machine running the test
  // is not found.
  TempFolder empty;
  const SpoolResult result = SystemSpooler(empty.path()).Print("/dev/null", "x");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "no print spooler (lp or lpr) is installed");
}

}  // namespace
}  // namespace velt::ed::test
