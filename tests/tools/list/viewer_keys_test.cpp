// Every key the viewer takes is named where a user looks for it: in the
// help window's column of keys and among the entries of the manual page.
#include "viewer_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "list_harness.h"
#include "pc/keys.h"

namespace velt::list::test {
namespace {

// The words of `text`, split at blanks and commas.
std::set<std::string> Words(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (const char ch : text + " ") {
    if (ch == ' ' || ch == ',') {
      if (!word.empty()) words.insert(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  return words;
}

// Every key that does something, as the help and the manual name it.
std::vector<std::string> NamesOfTheKeys() {
  std::vector<std::string> names;
  for (int ch = 1; ch < 128; ++ch) {
    if (CommandOf(std::string(1, static_cast<char>(ch))) == Command::None) continue;
    switch (ch) {
      case ' ': names.push_back("Space"); break;
      case 0x16: names.push_back("Ctrl-V"); break;
      case kEnter: names.push_back("Enter"); break;
      case kEsc: names.push_back("ESC"); break;
      case ':': names.insert(names.end(), {":n", ":p"}); break;
      default: names.push_back(std::string(1, static_cast<char>(ch)));
    }
  }
  const std::pair<unsigned char, const char*> extended[] = {
      {kScanPgDn, "PgDn"},   {kScanPgUp, "PgUp"}, {kScanUp, "Up"},   {kScanDown, "Down"}, {kScanLeft, "Left"},
      {kScanRight, "Right"}, {kScanHome, "Home"}, {kScanEnd, "End"}, {kScanF1, "F1"},     {kScanAltV, "Alt-V"}};
  int taken = 0;
  for (int scan = 0; scan < 256; ++scan)
    taken += CommandOf(ExtendedKey(static_cast<unsigned char>(scan))) != Command::None;
  EXPECT_EQ(taken, static_cast<int>(std::size(extended))) << "a key taken that this test does not name";
  for (const auto& [scan, name] : extended) {
    EXPECT_NE(CommandOf(ExtendedKey(scan)), Command::None) << name;
    names.push_back(name);
  }
  return names;
}

TEST(ViewerKeys, TheHelpWindowNamesEveryKey) {
  TempFolder folder;
  ListRun run;
  ASSERT_FALSE(run.Run({folder.Write("A", "a\n")}, {key::F1}));
  std::string keys;  // the help's column of keys
  for (int row = 1; row <= kScreenRows; ++row) keys += run.waits.at(1).Text(row, 8, 20) + " ";
  const std::set<std::string> named = Words(keys);
  for (const std::string& key : NamesOfTheKeys()) EXPECT_TRUE(named.count(key)) << key << " is not in: " << keys;
  EXPECT_TRUE(named.count("NUMBER"));
}

// The entries' first lines, the markup taken out.
TEST(ViewerKeys, TheManualPageNamesEveryKey) {
  std::ifstream page(LIST_MAN_PAGE);
  ASSERT_TRUE(page) << LIST_MAN_PAGE;
  std::string entries;
  bool entry = false;
  for (std::string line; std::getline(page, line); entry = line.starts_with(".TP")) {
    if (line.starts_with(".SH")) entry = false;
    if (!entry) continue;
    for (const char* markup : {".BR ", ".IB ", ".B ", "\\fR", "\\fB", "\""}) {
      for (std::size_t at; (at = line.find(markup)) != std::string::npos;) line.erase(at, std::string(markup).size());
    }
    for (std::size_t at; (at = line.find("\\-")) != std::string::npos;) line.erase(at, 1);
    entries += line + " ";
  }
  const std::set<std::string> named = Words(entries);
  for (const std::string& key : NamesOfTheKeys()) EXPECT_TRUE(named.count(key)) << key << " is not in: " << entries;
}

}  // namespace
}  // namespace velt::list::test
