// Every outside program's way in, through the real programs: a wrong use
// says what is wrong and points to --help, and a full-screen tool without a
// terminal says so in one line, without an escape byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "harness/child_process.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

using velt::test::ChildOptions;
using velt::test::RunChild;

std::string Tool(const std::string& name) { return std::string(LIBEXEC_DIR) + "/" + name; }

TEST(ProgramEntry, AWrongUseSaysWhatAndPointsToTheHelpWithStatusTwo) {
  struct Case {
    std::vector<std::string> words;
    std::string said;
  };
  const Case cases[] = {
      {{"list"}, "list: missing operand\nTry 'list --help'.\n"},
      {{"ed"}, "ed: missing operand\nTry 'ed --help'.\n"},
      {{"ed", "WIRDAT", "WIRDAT-U"}, "ed: extra operand 'WIRDAT-U'\nTry 'ed --help'.\n"},
      {{"vcmd", "DIR"}, "vcmd: the line must follow /C, not 'DIR'\nTry 'vcmd --help'.\n"},
      {{"sample"}, "sample: missing operand\nTry 'sample --help'.\n"},
      {{"sample", "ten"}, "sample: the count 'ten' is not a number\nTry 'sample --help'.\n"},
      {{"sortf", "WIRDAT"}, "sortf: missing operand\nTry 'sortf --help'.\n"},
      {{"s", "WIRDAT"}, "s: extra operand 'WIRDAT'\nTry 's --help'.\n"},
      // Through the links on PATH, each says the name it was called by.
      {{"velt-vcmd", "DIR"}, "velt-vcmd: the line must follow /C, not 'DIR'\nTry 'velt-vcmd --help'.\n"},
      {{"velt-sample", "ten"}, "velt-sample: the count 'ten' is not a number\nTry 'velt-sample --help'.\n"},
      {{"velt-sortf", "A", "B", "/+0"},
       "velt-sortf: bad switch /+0: use /+first,last or /+first, columns from 1\nTry 'velt-sortf --help'.\n"},
      {{"velt-ed"}, "velt-ed: missing operand\nTry 'velt-ed --help'.\n"},
  };
  velt::test::TempFolder links;
  for (const Case& c : cases) {
    std::vector<std::string> argv = c.words;
    argv[0] = Tool(argv[0]);
    if (c.words[0].starts_with("velt-")) {
      argv[0] = links.Path(c.words[0]);
      ASSERT_EQ(::symlink(Tool(c.words[0].substr(5)).c_str(), argv[0].c_str()), 0) << argv[0];
    }
    const auto result = RunChild(argv);
    EXPECT_EQ(result.status, 2) << c.words[0];
    EXPECT_EQ(result.err, c.said);
    EXPECT_EQ(result.out, "") << c.words[0];
  }
}

TEST(ProgramEntry, AFullScreenToolWithoutATerminalSaysSoInOneLine) {
  velt::test::TempFolder links;
  ASSERT_EQ(::symlink(Tool("list").c_str(), links.Path("velt-list").c_str()), 0);
  for (const std::string name : {"list", "ed", "velt-list"}) {
    const std::string path = name.starts_with("velt-") ? links.Path(name) : Tool(name);
    const auto result = RunChild({path, "WIRDAT"});  // its own session: no terminal
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_TRUE(result.err.starts_with(std::string(name) + ": ")) << result.err;
    EXPECT_NE(result.err.find("/dev/tty"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(result.out, "") << name;
  }
}

TEST(ProgramEntry, TheOtherProgramsRunAsBefore) {
  const auto s = RunChild({Tool("s")});
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.out, "S: nothing to sort; DIR lists the files in name order.\n");
  const auto sample = RunChild({Tool("sample"), "2", "7"});
  EXPECT_EQ(sample.status, 0);
  EXPECT_EQ(sample.out.size(), 2u * 79);
}

// Under a file-size limit (SIGXFSZ at its default, as a shell leaves it) or
// on a full disk, sample says what failed in one line instead of dying.
TEST(ProgramEntry, SampleThatCannotWriteSaysWhyInOneLine) {
  velt::test::TempFolder folder;
  struct Case {
    std::string output;
    rlim_t limit;
    std::string said;
  };
  const Case cases[] = {
      {folder.Path("WIRDAT"), 4096, "sample: cannot write the records: File too large\n"},
      {"/dev/full", RLIM_INFINITY, "sample: cannot write the records: No space left on device\n"},
  };
  for (const Case& c : cases) {
    ChildOptions options;
    options.file_size_limit = c.limit;
    const auto result = RunChild({"/bin/sh", "-c", "exec \"$0\" 100000 > \"$1\"", Tool("sample"), c.output}, options);
    EXPECT_EQ(result.signal, 0) << c.output;
    EXPECT_EQ(result.status, 1) << c.output;
    EXPECT_EQ(result.err, c.said);
  }
}

}  // namespace
}  // namespace velt::tools
