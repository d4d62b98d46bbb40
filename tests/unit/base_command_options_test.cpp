// The usual options, the same for every program: what each command line
// asks for, and the texts it is answered with.
#include "base/command_options.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/in_child.h"

namespace velt {
namespace {

using Action = CommandLine::Action;

// Files, one or more, as list takes them.
constexpr CommandDescription kFiles{
    .name = "files", .usage = "[--] FILE...", .about = "Shows files.\n", .min_operands = 1, .max_operands = kAnyNumber};
// One to two operands, as sample takes them.
constexpr CommandDescription kCount{
    .name = "count", .usage = "N [SEED]", .about = "Counts.\n", .min_operands = 1, .max_operands = 2};
// A switch of its own and the rest of the words its own, as vcmd.
constexpr std::array kLineOptions{ProgramOption{"-c", "LINE", "the same as /C LINE"}};
constexpr CommandDescription kLine{.name = "line",
                                   .usage = "/C LINE\n-c LINE",
                                   .about = "Runs a line.\n",
                                   .min_operands = 1,
                                   .max_operands = kAnyNumber,
                                   .options = kLineOptions,
                                   .own_words_from_first = true};

// Long options of its own that share starts with each other and with the
// usual ones, to show how a cut option is taken.
constexpr std::array kGreetOptions{ProgramOption{"--hello", "", "say hello"},
                                   ProgramOption{"--hello-world", "", "say hello to the world"},
                                   ProgramOption{"--verbose", "", "say more"}};
constexpr CommandDescription kGreet{.name = "greet",
                                    .usage = "[OPTION]...",
                                    .about = "Greets.\n",
                                    .max_operands = kAnyNumber,
                                    .options = kGreetOptions};

struct Case {
  const CommandDescription* program;
  std::vector<std::string> words;
  Action action;
  std::vector<std::string> operands;  // kRun
  std::string complaint;              // kWrongUse
};

TEST(ParseCommandLine, SortsTheWordsIntoTheUsualOptionsAndTheOperands) {
  const std::vector<Case> cases = {
      {&kFiles, {"A", "B*"}, Action::Run, {"A", "B*"}, ""},
      {&kFiles, {"--help"}, Action::Help, {}, ""},
      {&kFiles, {"-h"}, Action::Help, {}, ""},
      {&kFiles, {"--version"}, Action::Version, {}, ""},
      {&kFiles, {"A", "--help"}, Action::Help, {}, ""},  // options stand anywhere
      {&kFiles, {"--bogus"}, Action::WrongUse, {}, "unknown option '--bogus'"},
      {&kFiles, {"A", "-x"}, Action::WrongUse, {}, "unknown option '-x'"},
      {&kFiles, {"-hx"}, Action::WrongUse, {}, "unknown option '-hx'"},
      {&kFiles, {"--help=yes"}, Action::WrongUse, {}, "unknown option '--help=yes'"},
      {&kFiles, {"--Help"}, Action::WrongUse, {}, "unknown option '--Help'"},
      {&kFiles, {"-c", "A"}, Action::WrongUse, {}, "unknown option '-c'"},  // another program's
      {&kFiles, {"--bogus", "--help"}, Action::WrongUse, {}, "unknown option '--bogus'"},
      {&kFiles, {"--version", "--bogus"}, Action::Version, {}, ""},  // the first decides
      {&kFiles, {"--", "-x", "--help", "--"}, Action::Run, {"-x", "--help", "--"}, ""},
      {&kFiles, {"A", "--", "-x"}, Action::Run, {"A", "-x"}, ""},
      {&kFiles, {"-"}, Action::Run, {"-"}, ""},  // a lone dash is an operand
      {&kFiles, {}, Action::WrongUse, {}, "missing operand"},
      {&kFiles, {"--"}, Action::WrongUse, {}, "missing operand"},
      {&kFiles, {""}, Action::WrongUse, {}, "empty argument"},
      {&kFiles, {"A", "", "--help"}, Action::WrongUse, {}, "empty argument"},
      {&kFiles, {"--", ""}, Action::WrongUse, {}, "empty argument"},
      {&kCount, {"1", "2"}, Action::Run, {"1", "2"}, ""},
      {&kCount, {"1", "2", "3", "4"}, Action::WrongUse, {}, "extra operand '3'"},
      {&kCount, {"1", "2", "--help"}, Action::Help, {}, ""},
      {&kLine, {"/C", "DIR", "--help", "-x", ""}, Action::Run, {"/C", "DIR", "--help", "-x", ""}, ""},
      {&kLine, {"-c", "--version"}, Action::Run, {"-c", "--version"}, ""},
      {&kLine, {"--", "-c", "DIR"}, Action::Run, {"-c", "DIR"}, ""},
      {&kLine, {"--help", "/C", "DIR"}, Action::Help, {}, ""},
      {&kLine, {"-x", "/C", "DIR"}, Action::WrongUse, {}, "unknown option '-x'"},
      {&kLine, {}, Action::WrongUse, {}, "missing operand"},
      // A long option cut to a start that only it has, as getopt_long takes it.
      {&kFiles, {"--vers"}, Action::Version, {}, ""},
      {&kFiles, {"--v"}, Action::Version, {}, ""},
      {&kFiles, {"--he"}, Action::Help, {}, ""},
      {&kFiles, {"--h", "A"}, Action::Help, {}, ""},
      {&kFiles, {"--versions"}, Action::WrongUse, {}, "unknown option '--versions'"},
      {&kFiles, {"--vers=1"}, Action::WrongUse, {}, "unknown option '--vers=1'"},
      {&kFiles, {"-help"}, Action::WrongUse, {}, "unknown option '-help'"},
      {&kFiles, {"---help"}, Action::WrongUse, {}, "unknown option '---help'"},
      {&kFiles, {"--", "--he"}, Action::Run, {"--he"}, ""},
      {&kLine, {"--vers", "/C", "DIR"}, Action::Version, {}, ""},
      {&kLine, {"/C", "--vers"}, Action::Run, {"/C", "--vers"}, ""},  // the line's own word
      // A start that several share is refused, naming them all; a whole
      // name is never a cut one, and an own option is handed over whole.
      {&kGreet,
       {"--he"},
       Action::WrongUse,
       {},
       "option '--he' is ambiguous; possibilities: '--hello' '--hello-world' '--help'"},
      {&kGreet,
       {"--hell", "--version"},
       Action::WrongUse,
       {},
       "option '--hell' is ambiguous; possibilities: '--hello' '--hello-world'"},
      {&kGreet, {"--ver"}, Action::WrongUse, {}, "option '--ver' is ambiguous; possibilities: '--verbose' '--version'"},
      {&kGreet, {"--help"}, Action::Help, {}, ""},
      {&kGreet, {"--hello", "--hello-"}, Action::Run, {"--hello", "--hello-world"}, ""},
      {&kGreet, {"--verb", "--vers"}, Action::Version, {}, ""},
      {&kGreet, {"--verb", "A"}, Action::Run, {"--verbose", "A"}, ""},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(*c.program, c.words);
    std::string words;
    for (const std::string& word : c.words) words += " '" + word + "'";
    EXPECT_EQ(line.action, c.action) << c.program->name << words;
    EXPECT_EQ(line.operands, c.operands) << c.program->name << words;
    EXPECT_EQ(line.complaint, c.complaint) << c.program->name << words;
  }
}

TEST(CommandAnswers, HelpHasEveryFormTheAboutAndEveryOption) {
  EXPECT_EQ(HelpText(kLine),
            "Usage: line /C LINE\n"
            "  or:  line -c LINE\n"
            "Runs a line.\n"
            "\n"
            "Options:\n"
            "  -c LINE             the same as /C LINE\n"
            "  -h, --help          show this help and exit\n"
            "      --version       show the version and exit\n"
            "      --              end the options: the words after it are operands\n");
  static constexpr std::array kLongOptions{ProgramOption{"--quiet", "", "say nothing"}};
  constexpr CommandDescription kLong{.name = "long", .usage = "", .about = "Does it.\n", .options = kLongOptions};
  EXPECT_NE(HelpText(kLong).find("Options:\n"
                                 "      --quiet         say nothing\n"
                                 "  -h, --help"),
            std::string::npos)
      << "a long option alone stands under the others' long names:\n"
      << HelpText(kLong);
  constexpr CommandDescription kBare{.name = "bare", .usage = "", .about = "Does it.\n"};
  EXPECT_EQ(HelpText(kBare).substr(0, 21), "Usage: bare\nDoes it.\n");
}

TEST(CommandAnswers, VersionIsTheProjectsWithTheCopyrightAndTheLicence) {
  EXPECT_EQ(VersionText(kFiles), std::string("files (VELT) ") + VELT_PROJECT_VERSION +
                                     "\n"
                                     "Copyright (C) 2026 VELT developers\n"
                                     "License MIT: the MIT License <https://opensource.org/license/mit>.\n"
                                     "This is free software: you are free to change and redistribute it.\n"
                                     "There is NO WARRANTY, to the extent permitted by law.\n");
  EXPECT_EQ(WrongUseText(kFiles, "missing operand"), "files: missing operand\nTry 'files --help'.\n");
}

// A program with a link on PATH answers to both names, wherever it is
// called from, and to no other; one with a single name answers as itself.
TEST(CalledName, IsTheProgramsNameOrItsInstalledNameAndNoOther) {
  constexpr CommandDescription kSort{.name = "sort", .usage = "", .about = "Sorts.\n", .installed_name = "velt-sort"};
  const struct {
    const CommandDescription* program;
    std::string argv0;
    std::string called;
  } cases[] = {
      {&kSort, "sort", "sort"},
      {&kSort, "velt-sort", "velt-sort"},
      {&kSort, "/usr/bin/velt-sort", "velt-sort"},
      {&kSort, "../libexec/velt/sort", "sort"},
      {&kSort, "", "sort"},
      {&kSort, "velt-foo", ""},
      {&kSort, "/usr/bin/velt-sort/", ""},
      {&kSort, "velt-sort.exe", ""},
      {&kSort, "Sort", ""},
      {&kSort, "/bin/velt-foo/sort", "sort"},
      {&kFiles, "velt-foo", "files"},
      {&kFiles, "/opt/v/bin/files", "files"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalledName(*c.program, c.argv0), c.called) << c.program->name << " as '" << c.argv0 << "'";
  }
  EXPECT_EQ(UnknownNameText(kSort, "/usr/bin/velt-foo"),
            "velt-foo: not a name of this program; it answers to sort and velt-sort\n");
  EXPECT_EQ(UnknownNameText(kSort, "velt-\x1b[2J"),
            "velt-?[2J: not a name of this program; it answers to sort and velt-sort\n");
}

// An answer that never reached the user is a failure: --help into a full
// disk ends with 1, not 0, and the program's body never runs.
TEST(RunCommand, AnAnswerThatCannotBeWrittenEndsWithOne) {
  for (const char* option : {"--help", "--version"}) {
    const std::string ended = test::InChild([&] {
      if (std::freopen("/dev/full", "w", stdout) == nullptr) return std::string("no /dev/full");
      std::freopen("/dev/null", "w", stderr);
      std::vector<char*> argv = {const_cast<char*>("files"), const_cast<char*>(option)};
      const int status = RunCommand(kFiles, 2, argv.data(),
                                    [](const CommandDescription&, const std::vector<std::string>&) { return 7; });
      return std::to_string(status);
    });
    EXPECT_EQ(ended, "1") << option;
  }
}

// Called by a name it does not answer to, the program ends with 2 before
// it reads a word; by its other name it answers as that name.
TEST(RunCommand, AnswersByTheNameItWasCalledByAndRefusesAnother) {
  constexpr CommandDescription kSort{.name = "sort",
                                     .usage = "FILE",
                                     .about = "Sorts.\n",
                                     .min_operands = 1,
                                     .max_operands = 1,
                                     .installed_name = "velt-sort"};
  const struct {
    const char* argv0;
    std::string ended;
  } cases[] = {
      {"/usr/bin/velt-sort", "7 velt-sort"},
      {"sort", "7 sort"},
      {"velt-foo", "2"},
  };
  for (const auto& c : cases) {
    const std::string ended = test::InChild([&] {
      std::freopen("/dev/null", "w", stderr);
      std::vector<char*> argv = {const_cast<char*>(c.argv0), const_cast<char*>("A")};
      std::string seen;
      const int status = RunCommand(kSort, 2, argv.data(), [&](const CommandDescription& called, const auto&) {
        seen = " " + std::string(called.name);
        return 7;
      });
      return std::to_string(status) + seen;
    });
    EXPECT_EQ(ended, c.ended) << c.argv0;
  }
}

}  // namespace
}  // namespace velt
