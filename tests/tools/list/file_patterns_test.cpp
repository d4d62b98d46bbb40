/*
 * Checks which paths ExpandArguments returns for plain names and patterns, against a temporary
 * folder that SetUp fills anew for each test. The names there differ in case, a leading dot or
 * being a folder, so each kind can be told apart. Nearly all tests compare the whole vector, so
 * order counts as much as content.
 */
#include "file_patterns.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "list_harness.h"

namespace velt::list::test {
namespace {

class ExpandArgumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"WIRDAT-U", "WIRDAT", "WIRDAT-C", "wirdat-x", "OTHER", ".WIRDAT-hidden"})
      folder.Write(name, "x\n");
    // This name fits WIRDAT* too, so it would turn up in the first test if folders were not
    // skipped.
    std::filesystem::create_directory(folder.Path("WIRDAT-DIR"));
  }
  std::string In(const std::string& name) const { return folder.Path(name); }
  TempFolder folder;
};

TEST_F(ExpandArgumentsTest, PatternGivesMatchingFilesInNameOrderAndSkipsFoldersAndHiddenNames) {
  EXPECT_EQ(ExpandArguments({In("WIRDAT*")}), (std::vector<std::string>{In("WIRDAT"), In("WIRDAT-C"), In("WIRDAT-U")}));
}

TEST_F(ExpandArgumentsTest, ArgumentsKeepTheirOrderAndPlainNamesStandEvenWhenMissing) {
  EXPECT_EQ(ExpandArguments({In("OTHER"), In("missing"), In("WIRDAT-?")}),
            (std::vector<std::string>{In("OTHER"), In("missing"), In("WIRDAT-C"), In("WIRDAT-U")}));
}

TEST_F(ExpandArgumentsTest, PatternThatMatchesNothingGivesNothing) {
  EXPECT_TRUE(ExpandArguments({In("NOSUCH*"), In("nosuchfolder/W*")}).empty());
}

TEST_F(ExpandArgumentsTest, PatternStartingWithADotFindsHiddenNames) {
  EXPECT_EQ(ExpandArguments({In(".W*")}), std::vector<std::string>{In(".WIRDAT-hidden")});
}

TEST_F(ExpandArgumentsTest, NameWithoutFolderIsMatchedInTheCurrentFolder) {
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  const auto files = ExpandArguments({"wirdat*", "WIRDAT-U"});
  // The current folder belongs to the whole process, so it is put back before the check and before
  // the temporary folder goes.
  std::filesystem::current_path(here);
  EXPECT_EQ(files, (std::vector<std::string>{"wirdat-x", "WIRDAT-U"}));
}

}  // namespace
}  // namespace velt::list::test
