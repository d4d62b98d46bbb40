// How vcmd reads a line and finds names: words, program names, case-blind
// file names, the program lookup.
#include <gtest/gtest.h>

#include "command_line.h"
#include "dos_names.h"
#include "harness/child_process.h"
#include "harness/temp_folder.h"
#include "program_lookup.h"

namespace velt::vcmd {
namespace {

using test::TempFolder;
using test::WriteScript;

// Blanks and tabs, in runs or at the ends, only separate. Quotes, "$", ";" and "|" mean nothing
// here, so 'a b' becomes two words, each keeping its quote.
TEST(CommandLine, SplitsOnBlanksAndNothingElse) {
  EXPECT_EQ(SplitWords("SORTF.COM WIRDAT WIRDAT-U /+1,24"),
            (std::vector<std::string>{"SORTF.COM", "WIRDAT", "WIRDAT-U", "/+1,24"}));
  EXPECT_EQ(SplitWords("  DIR \t WIRDAT*  "), (std::vector<std::string>{"DIR", "WIRDAT*"}));
  EXPECT_EQ(SplitWords("echo 'a b' $HOME;ls|x"), (std::vector<std::string>{"echo", "'a", "b'", "$HOME;ls|x"}));
  EXPECT_TRUE(SplitWords("   ").empty());
}

// The result tells an empty line from no line: "/C" alone gives "", while a missing switch gives
// no value. Several words after the switch are joined with one blank.
TEST(CommandLine, TakesTheLineAfterTheSwitch) {
  using Args = std::vector<std::string>;
  EXPECT_EQ(LineFromArguments(Args{"/C", "COPY WIRDAT-U WIRDAT"}), "COPY WIRDAT-U WIRDAT");
  EXPECT_EQ(LineFromArguments(Args{"/c", "DIR", "WIRDAT*"}), "DIR WIRDAT*");
  EXPECT_EQ(LineFromArguments(Args{"-c", "S.COM"}), "S.COM");
  EXPECT_EQ(LineFromArguments(Args{"/C"}), "");
  EXPECT_FALSE(LineFromArguments(Args{"DIR"}));
  EXPECT_FALSE(LineFromArguments(Args{}));
}

// A suffix .COM or .EXE goes in any case, but only as the whole ending, so A.COMX keeps its own. A
// bare ".COM" stays, as nothing would be left of it.
TEST(CommandLine, ProgramNamesLoseTheirSuffixAndCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"SORTF.COM", "sortf"}, {"SORTF", "sortf"}, {"S.COM", "s"},       {"LIST.COM", "list"}, {"ED.COM", "ed"},
      {"Tool.Exe", "tool"},   {".COM", ".com"},   {"A.COMX", "a.comx"}, {"ed.com", "ed"}};
  for (const auto& [word, name] : cases) EXPECT_EQ(ProgramName(word), name) << word;
}

TEST(DosNames, AnExistingFileIsFoundInAnyCase) {
  TempFolder folder;
  folder.Write("WIRDAT-U", "x");
  EXPECT_EQ(FindExisting(folder.Path("WIRDAT-U")), folder.Path("WIRDAT-U"));
  EXPECT_EQ(FindExisting(folder.Path("wirdat-u")), folder.Path("WIRDAT-U"));
  EXPECT_EQ(FindExisting(folder.Path("WIRDAT-N")), "");
  // For writing, an existing file's spelling wins; a name that fits nothing comes back as it was
  // given.
  EXPECT_EQ(TargetForWriting(folder.Path("wirdat-u")), folder.Path("WIRDAT-U"));
  EXPECT_EQ(TargetForWriting(folder.Path("new")), folder.Path("new"));
  folder.Write("wirdat-U", "y");  // two spellings: only the exact one counts
  // "Wirdat-u" fits both files and is neither exactly, so there is no telling which is meant, and
  // the answer is the same as for a missing file.
  EXPECT_EQ(FindExisting(folder.Path("Wirdat-u")), "");
  EXPECT_EQ(FindExisting(folder.Path("wirdat-U")), folder.Path("wirdat-U"));
}

// sortf is in the own folder and the first, list in the first and second, ed in the second alone,
// so each lookup shows one step of the order.
TEST(ProgramLookup, OwnFolderFirstThenPathInOrder) {
  TempFolder own, first, second;
  WriteScript(own.Path("sortf"), "exit 0");
  WriteScript(first.Path("sortf"), "exit 0");
  WriteScript(first.Path("list"), "exit 0");
  WriteScript(second.Path("list"), "exit 0");
  WriteScript(second.Path("ed"), "exit 0");
  // Without an execute bit it must not be found as a program, though the name fits.
  second.Write("data", "not a program", 0644);
  const std::string path = first.path() + ":" + second.path();
  EXPECT_EQ(FindProgram("sortf", own.path(), path), own.Path("sortf"));
  EXPECT_EQ(FindProgram("list", own.path(), path), first.Path("list"));
  EXPECT_EQ(FindProgram("ed", own.path(), path), second.Path("ed"));
  EXPECT_EQ(FindProgram("data", own.path(), path), std::nullopt);
  EXPECT_EQ(FindProgram("nosuch", own.path(), path), std::nullopt);
  EXPECT_EQ(FindProgram("", own.path(), path), std::nullopt);
  // A name with a slash is taken as a path, so it is found even with an empty search path.
  EXPECT_EQ(FindProgram(second.Path("ed"), own.path(), ""), second.Path("ed"));
  // A NUL would cut the name short for the system: "sortf\0x" is not sortf.
  EXPECT_EQ(FindProgram(std::string("sortf\0x", 7), own.path(), path), std::nullopt);
  // The length is given because a plain literal would end at the NUL and add nothing. The path
  // before the NUL was found just above, so only the NUL can be the reason for refusal.
  EXPECT_EQ(FindProgram(second.Path("ed") + std::string("\0", 1), own.path(), ""), std::nullopt);
}

}  // namespace
}  // namespace velt::vcmd
