// DOS patterns: * and ?, the two ways of comparing names, and which entries
// of a folder a pattern lists.
#include "common/dos/dos_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "harness/child_process.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

// One pattern and name with the answer expected under each comparison. Ignoring case can only add
// matches, so a row never has as_written true and blind false.
struct PatternCase {
  const char* pattern;
  const char* name;
  bool as_written;  // as list matches
  bool blind;       // as DIR and COPY match
};

TEST(DosPattern, StarAndQuestionMarkInEitherCase) {
  // A star takes any run of characters, even none, and a question mark exactly one: WIRDAT-?
  // refuses both WIRDAT- and WIRDAT-NN. The dot is an ordinary character, so WIRDAT* takes
  // WIRDAT.BAK. A star may have to try again further on: in aXbYbZc, a*b*c can use either b, but
  // W*D*T fails on WIRDATX because the X is left over.
  const PatternCase cases[] = {
      // clang-format off
      {"WIRDAT*", "WIRDAT", true, true},        {"WIRDAT*", "WIRDAT-U", true, true},
      {"WIRDAT*", "WIRDAT.BAK", true, true},    {"WIRDAT*", "wirdat-u", false, true},
      {"wirdat*", "WIRDAT-P", false, true},     {"WIRDAT", "wirdat", false, true},
      {"WIRDAT*", "XWIRDAT", false, false},     {"WIRDAT-?", "WIRDAT-N", true, true},
      {"WIRDAT-?", "wirdat-c", false, true},    {"WIRDAT-?", "WIRDAT-", false, false},
      {"WIRDAT-?", "WIRDAT-NN", false, false},  {"*", "anything", true, true},
      {"*-U", "WIRDAT-U", true, true},          {"*-U", "WIRDAT-UX", false, false},
      {"*-u", "WIRDAT-U", false, true},         {"W*T*U", "WIRDAT-U", true, true},
      {"W*T*U", "WIRDAT-N", false, false},      {"W*D*T", "WIRDATX", false, false},
      {"a*b*c", "aXbYbZc", true, true},         {"a*b*c", "aXbYbZ", false, false},
      {"**", "", true, true},                   {"**", "x", true, true},
      {"", "", true, true},                     {"?", "", false, false},
      {"*", "*x", true, true},                  {"plain", "plainer", false, false},
      // clang-format on
      {"\xe9t\xe9", "\xc9T\xc9", false, false},  // only a to z have a case
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesDosPattern(c.pattern, c.name, NameCase::AsWritten), c.as_written) << c.pattern << " vs " << c.name;
    EXPECT_EQ(MatchesDosPattern(c.pattern, c.name, NameCase::Blind), c.blind) << c.pattern << " vs " << c.name;
  }
}

// Sorting keeps the tests independent of the order in which a folder's entries are listed.
// Capitals sort before small letters, so wirdat-c comes last.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DosPattern, ListsTheMatchingEntriesAndHidesDotNamesUnlessAskedFor) {
  velt::test::TempFolder folder;
  for (const char* name : {"WIRDAT", "WIRDAT-U", "wirdat-c", ".WIRDAT-U.tmp", "OTHER"}) folder.Write(name, "x");
  using Names = std::vector<std::string>;
  EXPECT_EQ(Sorted(MatchingNames(folder.path(), "WIRDAT*", NameCase::AsWritten)), (Names{"WIRDAT", "WIRDAT-U"}));
  EXPECT_EQ(Sorted(MatchingNames(folder.path(), "WIRDAT*", NameCase::Blind)),
            (Names{"WIRDAT", "WIRDAT-U", "wirdat-c"}));
  EXPECT_EQ(Sorted(MatchingNames(folder.path(), "*", NameCase::Blind)),
            (Names{"OTHER", "WIRDAT", "WIRDAT-U", "wirdat-c"}));
  // A pattern that itself begins with a dot is what asks for dot names; a bare star above leaves
  // them out.
  EXPECT_EQ(MatchingNames(folder.path(), ".*", NameCase::Blind), Names{".WIRDAT-U.tmp"}) << "never . or ..";
  // A folder that cannot be found gives an empty list, which a caller cannot tell from a folder
  // without matches.
  EXPECT_TRUE(MatchingNames(folder.Path("missing"), "*", NameCase::Blind).empty());
}

}  // namespace
}  // namespace velt::tools
