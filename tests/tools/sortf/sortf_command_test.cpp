// sortf as a command: its switches, its summary, and that every failure
// leaves the old output exactly as it was with no temporary file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "harness/child_process.h"
#include "harness/in_child.h"
#include "harness/temp_folder.h"
#include "input_file.h"
#include "key_switch.h"
#include "reference_sort.h"
#include "sortf_command.h"

namespace velt::sortf {
namespace {

using test::ChildOptions;
using test::RunChild;
using test::TempFolder;

const std::string kOldOutput = "the old output\n";
const std::string kInput = "delta 4\nAlpha 1\ncharlie 3\nbravo 2\n";

TEST(KeySwitch, ParsesTheTwoFormsAndRefusesTheRest) {
  const auto range = ParseKeySwitch("/+26,36");
  ASSERT_TRUE(range);
  EXPECT_EQ(range->first, 26u);
  EXPECT_EQ(range->last, 36u);
  const auto to_end = ParseKeySwitch("/+50");
  ASSERT_TRUE(to_end);
  EXPECT_EQ(to_end->first, 50u);
  EXPECT_TRUE(to_end->ToEnd());
  EXPECT_TRUE(ParseKeySwitch("/+7,7"));
  for (const char* bad : {"", "/", "/+", "+1,24", "/+0,5", "/+5,3", "/+a", "/+1,", "/+,5", "/-1,2", "/+1,2,3", "/+ 1",
                          "/+1,99999999999999999999", "/+-1"}) {
    EXPECT_FALSE(ParseKeySwitch(bad)) << bad;
  }
}

TEST(KeySwitch, DescribesItsColumns) {
  EXPECT_EQ(DescribeColumns(*ParseKeySwitch("/+1,24")), "columns 1 to 24");
  EXPECT_EQ(DescribeColumns(*ParseKeySwitch("/+5,5")), "column 5");
  EXPECT_EQ(DescribeColumns(*ParseKeySwitch("/+50")), "columns 50 to the end of the line");
}

class SortfCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("IN", kInput);
    folder.Write("OUT", kOldOutput, 0640);
  }

  CommandResult sortf(std::vector<std::string> args) {
    for (auto& a : args) {
      if (a == "IN" || a == "OUT" || a == "MISSING") a = folder.Path(a);
    }
    return RunSortf(args, 4);
  }

  void ExpectOldOutputIntact() {
    EXPECT_EQ(folder.Read("OUT"), kOldOutput);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"IN", "OUT"})) << "a temporary file stayed behind";
  }

  TempFolder folder;
};

TEST_F(SortfCommand, SortsAndSaysHowManyRecordsOnWhichColumnsIntoWhichFile) {
  const auto result = sortf({"IN", "OUT", "/+1,5"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.message, "4 records sorted on columns 1 to 5 into " + folder.Path("OUT"));
  EXPECT_EQ(folder.Read("OUT"), "Alpha 1\nbravo 2\ncharlie 3\ndelta 4\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"IN", "OUT"}));
}

TEST_F(SortfCommand, KeepsThePermissionsOfTheFileItReplaces) {
  ASSERT_EQ(sortf({"IN", "OUT", "/+1,5"}).status, 0);
  struct stat info {};
  ASSERT_EQ(::stat(folder.Path("OUT").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A private master file must not give world-readable sorted copies.
TEST_F(SortfCommand, ANewOutputGetsThePermissionsOfItsInputNeverWider) {
  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0400}}) {
    ASSERT_EQ(::chmod(folder.Path("IN").c_str(), mode), 0);
    ::unlink(folder.Path("NEW").c_str());
    ASSERT_EQ(RunSortf({folder.Path("IN"), folder.Path("NEW"), "/+1"}, 4).status, 0) << std::oct << mode;
    struct stat info {};
    ASSERT_EQ(::stat(folder.Path("NEW").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, mode & ~CurrentUmask()) << std::oct << mode;
  }
}

TEST_F(SortfCommand, AReplacedOutputKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  ASSERT_EQ(::chown(folder.Path("OUT").c_str(), 65534, 65533), 0);
  ASSERT_EQ(sortf({"IN", "OUT", "/+1"}).status, 0);
  struct stat info {};
  ASSERT_EQ(::stat(folder.Path("OUT").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65533u);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The temporary file's name is cut to fit, however long the output's is.
TEST_F(SortfCommand, AnOutputNameOfTheLongestLengthIsWritten) {
  for (const std::size_t length : {250u, 255u}) {
    const std::string name(length, 'n');
    const auto result = RunSortf({folder.Path("IN"), folder.Path(name), "/+1,5"}, 4);
    EXPECT_EQ(result.status, 0) << length << ": " << result.message;
    EXPECT_EQ(folder.Read(name), "Alpha 1\nbravo 2\ncharlie 3\ndelta 4\n") << length;
    ::unlink(folder.Path(name).c_str());
  }
  ExpectOldOutputIntact();
}

TEST_F(SortfCommand, MaySortAFileOntoItself) {
  const auto result = sortf({"IN", "IN", "/+1"});
  EXPECT_EQ(result.status, 0) << result.message;
  EXPECT_EQ(folder.Read("IN"), "Alpha 1\nbravo 2\ncharlie 3\ndelta 4\n");
}

TEST_F(SortfCommand, AnEmptyInputGivesAnEmptyOutput) {
  folder.Write("IN", "");
  const auto result = sortf({"IN", "OUT", "/+1,24"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.message, "0 records sorted on columns 1 to 24 into " + folder.Path("OUT"));
  EXPECT_EQ(folder.Read("OUT"), "");
}

TEST_F(SortfCommand, CaseSensitiveWithSlashC) {
  folder.Write("IN", "b\nB\na\nA\n");
  ASSERT_EQ(sortf({"IN", "OUT", "/+1", "/C"}).status, 0);
  EXPECT_EQ(folder.Read("OUT"), "A\nB\na\nb\n");
}

// The file's own bytes decide how its columns count: the networks stand in
// columns 8 to 10 of every record, after seven characters, whatever the
// bytes of a name; one byte that is not UTF-8 makes the file PC text, one
// byte a column, as ever.
TEST_F(SortfCommand, ColumnsCountCharactersInAUtf8FileAndBytesInPcText) {
  const std::string utf8 = "M\xC3\xBCller CCC\nJos\xC3\xA9   BBB\nWa\xC5\x82\xC4\x99sa AAA\n";
  folder.Write("IN", utf8);
  ASSERT_EQ(sortf({"IN", "OUT", "/+8,10"}).status, 0);
  EXPECT_EQ(folder.Read("OUT"), "Wa\xC5\x82\xC4\x99sa AAA\nJos\xC3\xA9   BBB\nM\xC3\xBCller CCC\n");
  // With a CP437 byte the file is PC text: the same columns are other bytes.
  const std::string pc = utf8 + "Ren\x82  DDD\n";
  folder.Write("IN", pc);
  ASSERT_EQ(sortf({"IN", "OUT", "/+8,10"}).status, 0);
  EXPECT_EQ(folder.Read("OUT"), test::ReferenceSort(pc, 8, 10));
  EXPECT_NE(folder.Read("OUT"), test::ReferenceSort(pc, 8, 10, true, true)) << "the columns must differ here";
}

TEST_F(SortfCommand, AMissingInputIsNamedAndChangesNothing) {
  const auto result = sortf({"MISSING", "OUT", "/+1,24"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.message.find("cannot open " + folder.Path("MISSING")), std::string::npos) << result.message;
  EXPECT_NE(result.message.find("No such file"), std::string::npos) << result.message;
  ExpectOldOutputIntact();
}

TEST_F(SortfCommand, AFolderAsInputIsRefused) {
  const auto result = RunSortf({folder.path(), folder.Path("OUT"), "/+1"}, 2);
  EXPECT_EQ(result.status, 1);
  ExpectOldOutputIntact();
}

// A pipe would block sortf in open, a device would never end.
TEST_F(SortfCommand, AnInputThatIsNotARegularFileIsRefused) {
  ASSERT_EQ(::mkfifo(folder.Path("PIPE").c_str(), 0600), 0);
  for (const std::string& input : {folder.Path("PIPE"), std::string("/dev/null")}) {
    const auto result = RunChild({SORTF_BINARY, input, folder.Path("OUT"), "/+1"});
    EXPECT_EQ(result.signal, 0) << input << ": blocked";
    EXPECT_EQ(result.status, 1) << input;
    EXPECT_EQ(result.err,
              "sortf: cannot open " + input + ": not a regular file; " + folder.Path("OUT") + " is left as it was\n");
    EXPECT_EQ(folder.Read("OUT"), kOldOutput);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"IN", "OUT", "PIPE"})) << "a temporary file stayed";
  }
}

// Replacing by rename would go round the user's protection of the file.
TEST_F(SortfCommand, AReadOnlyOutputIsRefusedAndLeftAlone) {
  for (const char* output : {"OUT", "IN"}) {
    ASSERT_EQ(::chmod(folder.Path(output).c_str(), 0444), 0);
    const auto result = sortf({"IN", output, "/+1"});
    EXPECT_EQ(result.status, 1) << output;
    EXPECT_EQ(result.message, "sortf: " + folder.Path(output) + " is read-only; it is left as it was");
    EXPECT_EQ(folder.Read("IN"), kInput);
    ExpectOldOutputIntact();
    struct stat info {};
    ASSERT_EQ(::stat(folder.Path(output).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u) << output;
  }
}

// In a folder that other users may write, another user's link is not
// followed to the file it names: sortf refuses, naming it.  Such a link as
// the input is read, since reading it writes nothing.
TEST_F(SortfCommand, AnotherUsersLinkInASharedFolderIsNotFollowedToBeWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  TempFolder shared;
  const std::string planted = shared.Link("OUT", folder.Path("OUT"), test::kUnprivilegedUser);
  const std::string input = shared.Link("IN", folder.Path("IN"), test::kUnprivilegedUser);
  ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
  const auto result = sortf({"IN", planted, "/+1"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.message,
            "sortf: not following " + planted + ": another user's link in a folder that others may write");
  ExpectOldOutputIntact();
  EXPECT_EQ(shared.Look("OUT"), "link to " + folder.Path("OUT"));
  EXPECT_EQ(shared.Names(), (std::vector<std::string>{"IN", "OUT"}));

  EXPECT_EQ(sortf({input, folder.Path("NEW"), "/+1"}).status, 0);
  EXPECT_EQ(folder.Read("NEW"), "Alpha 1\nbravo 2\ncharlie 3\ndelta 4\n");
}

TEST_F(SortfCommand, BadSwitchesAndWrongUseChangeNothing) {
  // clang-format off
  const std::vector<std::vector<std::string>> cases = {
      {"IN", "OUT", "/+0,5"}, {"IN", "OUT", "/+5,3"}, {"IN", "OUT", "+1,24"},  {"IN", "OUT", "/+1,24", "/X"},
      {"IN", "OUT"},          {"IN"},                 {"IN", "OUT", "/+1", "/C", "more"}};
  // clang-format on
  for (const auto& args : cases) {
    const auto result = sortf(args);
    EXPECT_EQ(result.status, 2) << args.back();
    EXPECT_FALSE(result.message.empty()) << args.back();
  }
  EXPECT_EQ(sortf({"IN", "OUT", "/+5,3"}).message, "bad switch /+5,3: use /+first,last or /+first, columns from 1");
  EXPECT_EQ(sortf({"IN", "OUT", "/+1,24", "/X"}).message, "bad switch /X: the only other switch is /C");
  ExpectOldOutputIntact();
}

TEST_F(SortfCommand, AnOutputFolderThatDoesNotExistIsNamed) {
  const auto result = RunSortf({folder.Path("IN"), folder.Path("nowhere/OUT"), "/+1"}, 2);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.message.find(folder.Path("nowhere/OUT")), std::string::npos) << result.message;
  ExpectOldOutputIntact();
}

// The input is mapped: cut short by another program while sortf reads it,
// its missing pages raise SIGBUS. Here it is cut after the mapping and
// before the sort, so the sort reads only pages that are gone.
TEST_F(SortfCommand, AnInputCutShortWhileItIsSortedChangesNothing) {
  std::string big;
  for (int i = 0; i < 100000; ++i) big += "record " + std::to_string(100000 - i) + "\n";
  folder.Write("IN", big);
  InputFile input;
  const Status opened = input.open(folder.Path("IN"));
  ASSERT_TRUE(opened.ok()) << opened.Text();
  ASSERT_EQ(::truncate(folder.Path("IN").c_str(), 0), 0);
  GTEST_FLAG_SET(death_test_style, "fast");  // the child must work in this test's folder
  EXPECT_EXIT(SortInto(input, folder.Path("IN"), folder.Path("OUT"), *ParseKeySwitch("/+1"), 4),
              ::testing::ExitedWithCode(1),
              "^sortf: " + folder.Path("IN") + " was cut short while it was sorted; " + folder.Path("OUT") +
                  " is left as it was\n$");
  ExpectOldOutputIntact();
}

// The real program under a file size limit smaller than its output: the
// write fails (SIGXFSZ ignored) or would kill it (SIGXFSZ at its default).
TEST_F(SortfCommand, AWriteBeyondTheFileSizeLimitChangesNothing) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "record number " + std::to_string(20000 - i) + "\n";
  folder.Write("IN", big);
  for (bool ignored : {true, false}) {
    ChildOptions options;
    options.file_size_limit = 64 * 1024;
    options.ignore_sigxfsz = ignored;
    const auto result = RunChild({SORTF_BINARY, folder.Path("IN"), folder.Path("OUT"), "/+15"}, options);
    EXPECT_EQ(result.signal, 0) << "SIGXFSZ ignored: " << ignored;
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("File too large"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(folder.Path("OUT")), std::string::npos) << result.err;
    ExpectOldOutputIntact();
  }
}

TEST_F(SortfCommand, TheProgramPrintsItsSummaryOnStandardOutput) {
  const auto result = RunChild({SORTF_BINARY, folder.Path("IN"), folder.Path("OUT"), "/+1,24"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "4 records sorted on columns 1 to 24 into " + folder.Path("OUT") + "\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(folder.Read("OUT"), test::ReferenceSort(kInput, 1, 24));
}

// A name that holds an escape sequence or a line feed reaches the terminal
// with those shown as '?', in the summary and in a complaint alike.
TEST_F(SortfCommand, ControlBytesOfNamesAreShownAsQuestionMarks) {
  const std::string output = folder.Path("OUT\x1b[2J\nfake");
  const auto sorted = RunChild({SORTF_BINARY, folder.Path("IN"), output, "/+1,24"});
  EXPECT_EQ(sorted.status, 0) << sorted.err;
  EXPECT_EQ(sorted.out, "4 records sorted on columns 1 to 24 into " + folder.Path("OUT?[2J?fake") + "\n");
  // clang-format off
  const auto missing = RunChild({SORTF_BINARY, folder.Path("\x9b" "31mIN"), folder.Path("OUT"), "/+1"});
  // clang-format on
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "sortf: cannot open " + folder.Path("?31mIN") + ": No such file or directory; " +
                             folder.Path("OUT") + " is left as it was\n");
  const auto bad = RunChild({SORTF_BINARY, folder.Path("IN"), folder.Path("OUT"), "/+\x07"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(bad.err.starts_with("sortf: bad switch /+?: ")) << bad.err;
  EXPECT_TRUE(bad.err.ends_with("\nTry 'sortf --help'.\n")) << "the hint on a line of its own: " << bad.err;
}

}  // namespace
}  // namespace velt::sortf
