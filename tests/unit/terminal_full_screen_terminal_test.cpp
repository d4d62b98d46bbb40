// Which terminals are refused a full screen: dumb, and those whose compiled
// terminfo entry has no cursor addressing; every other, and one that no
// entry describes, goes on.  And which have no colours: those whose entry
// gives fewer than eight.
#include "terminal/full_screen_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "harness/temp_folder.h"

namespace velt {
namespace {

using test::TempFolder;

constexpr int kAbsent = -1;
constexpr int kCancelled = -2;

// A compiled entry as term(5) lays it out; `cup` is the offset of the
// cursor-addressing string (or kAbsent, kCancelled), placed at string 10
// unless there are fewer strings.
struct EntryShape {
  std::string names = "glass|a glass teletype";
  int bools = 2;
  int numbers = 1;
  bool wide_numbers = false;  // 32-bit numbers
  int strings = 40;
  int cup = 0;
  int colours = kAbsent;  // number 13, where there are that many numbers
};

void PutShort(std::string& bytes, int value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes += static_cast<char>(bits & 0xff);
  bytes += static_cast<char>(bits >> 8);
}

std::string TerminfoEntry(const EntryShape& shape) {
  const std::string table = std::string("\x1b[%i%p1%d;%p2%dH") + '\0';
  std::string bytes;
  for (int value : {shape.wide_numbers ? 01036 : 0432, static_cast<int>(shape.names.size() + 1), shape.bools,
                    shape.numbers, shape.strings, static_cast<int>(table.size())}) {
    PutShort(bytes, value);
  }
  bytes += shape.names + '\0';
  bytes.append(static_cast<std::size_t>(shape.bools), '\1');
  if (bytes.size() % 2 != 0) bytes += '\0';
  for (int n = 0; n < shape.numbers; ++n) {
    const int value = n == 13 ? shape.colours : 80;
    PutShort(bytes, value);
    if (shape.wide_numbers) PutShort(bytes, value < 0 ? -1 : value >> 16);
  }
  for (int s = 0; s < shape.strings; ++s) PutShort(bytes, s == 10 ? shape.cup : kAbsent);
  return bytes + table;
}

TEST(CursorAddressingIn, ReadsCupFromEitherLayout) {
  struct Case {
    const char* what;
    std::string entry;
    CursorAddressing expected;
  };
  const std::vector<Case> cases = {
      {"has cup", TerminfoEntry({}), CursorAddressing::Yes},
      {"cup absent", TerminfoEntry({.cup = kAbsent}), CursorAddressing::No},
      {"cup cancelled", TerminfoEntry({.cup = kCancelled}), CursorAddressing::No},
      {"ten strings, none of them cup", TerminfoEntry({.strings = 10}), CursorAddressing::No},
      // Numbers read as 16 bits would put string 7, absent, in cup's place.
      {"32-bit numbers, cup", TerminfoEntry({.numbers = 3, .wide_numbers = true}), CursorAddressing::Yes},
      {"32-bit numbers, no cup", TerminfoEntry({.numbers = 3, .wide_numbers = true, .cup = kAbsent}),
       CursorAddressing::No},
      {"names and booleans of odd length", TerminfoEntry({.names = "odd|x", .bools = 3}), CursorAddressing::Yes},
      {"odd, no cup", TerminfoEntry({.names = "odd|x", .bools = 3, .cup = kAbsent}), CursorAddressing::No},
      {"cup beyond the table", TerminfoEntry({.cup = 400}), CursorAddressing::Unknown},
      {"cut short", TerminfoEntry({}).substr(0, 60), CursorAddressing::Unknown},
      {"only a header", TerminfoEntry({}).substr(0, 12), CursorAddressing::Unknown},
      {"empty", "", CursorAddressing::Unknown},
      {"not an entry", "#!/bin/sh\necho hello, this is no terminfo entry\n", CursorAddressing::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(CursorAddressingIn(c.entry), c.expected) << c.what;
}

TEST(ColoursIn, ReadsMaxColorsFromEitherLayout) {
  const struct {
    const char* what;
    std::string entry;
    std::optional<int> colours;
  } cases[] = {
      {"eight", TerminfoEntry({.numbers = 15, .colours = 8}), 8},
      {"two", TerminfoEntry({.numbers = 14, .colours = 2}), 2},
      {"256, 32-bit numbers", TerminfoEntry({.numbers = 16, .wide_numbers = true, .colours = 256}), 256},
      {"16777216, 32-bit numbers", TerminfoEntry({.numbers = 14, .wide_numbers = true, .colours = 1 << 24}), 1 << 24},
      {"absent", TerminfoEntry({.numbers = 15}), 0},
      {"cancelled", TerminfoEntry({.numbers = 15, .colours = kCancelled}), 0},
      {"cancelled, 32-bit numbers", TerminfoEntry({.numbers = 15, .wide_numbers = true, .colours = kCancelled}), 0},
      {"too few numbers to have it", TerminfoEntry({.numbers = 13}), 0},
      {"cut short", TerminfoEntry({.numbers = 15, .colours = 8}).substr(0, 40), std::nullopt},
      {"not an entry", "#!/bin/sh\necho hello, this is no terminfo entry\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ColoursIn(c.entry), c.colours) << c.what;
}

class Terminfo : public ::testing::Test {
 protected:
  // Writes `entry` as the compiled entry `term` under `folder`, in the
  // letter's folder or the hex digits'.
  static void Install(const std::string& folder, const std::string& sub, const std::string& term,
                      const std::string& entry) {
    std::filesystem::create_directories(folder + "/" + sub);
    std::FILE* file = std::fopen((folder + "/" + sub + "/" + term).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(entry.data(), 1, entry.size(), file);
    std::fclose(file);
  }

  CursorAddressing LookUp(const std::string& term, const std::vector<std::string>& names) const {
    std::vector<std::string> folders;
    for (const std::string& name : names) folders.push_back(root.Path(name));
    return LookUpCursorAddressing(term, folders);
  }

  // What CheckTerminal says of the terminal of `env`, over the test's folders.
  TerminalCheck Check(std::map<std::string, std::string> env) const {
    env.emplace("TERMINFO", root.Path("own"));
    env.emplace("HOME", root.Path("home"));
    env.emplace("TERMINFO_DIRS", root.Path("dirs"));
    return CheckTerminal([&](const char* name) -> const char* {
      const auto found = env.find(name);
      return found == env.end() ? nullptr : found->second.c_str();
    });
  }

  // What CheckFullScreen says: empty when the terminal can show one.
  std::string Refusal(const std::map<std::string, std::string>& env) const {
    const Status shown = Check(env).fullScreen;
    EXPECT_EQ(shown.err(), 0);
    return shown.ok() ? "" : shown.what();
  }

  TempFolder root;
};

TEST_F(Terminfo, TheFirstEntryFoundDecidesUnderTheLetterOrItsHexDigits) {
  Install(root.Path("a"), "g", "glass", TerminfoEntry({.cup = kAbsent}));
  Install(root.Path("b"), "g", "glass", TerminfoEntry({}));
  Install(root.Path("b"), "76", "vt", TerminfoEntry({.cup = kAbsent}));
  EXPECT_EQ(LookUp("glass", {"a", "b"}), CursorAddressing::No);
  EXPECT_EQ(LookUp("glass", {"b", "a"}), CursorAddressing::Yes);
  EXPECT_EQ(LookUp("glass", {"none", "b"}), CursorAddressing::Yes);
  EXPECT_EQ(LookUp("vt", {"a", "b"}), CursorAddressing::No);
  EXPECT_EQ(LookUp("nosuch", {"a", "b"}), CursorAddressing::Unknown);
  EXPECT_EQ(LookUp("", {"a", "b"}), CursorAddressing::Unknown);
  // A name is never a path: these read nothing outside the letter folders.
  Install(root.Path("a"), "g", "x", TerminfoEntry({.cup = kAbsent}));
  EXPECT_EQ(LookUp("g/x", {"a"}), CursorAddressing::Unknown);
  EXPECT_EQ(LookUp("../a/g/x", {"a"}), CursorAddressing::Unknown);
}

TEST(TerminfoFolders, OwnThenHomeThenTheListThenTheSystems) {
  const std::map<std::string, std::string> env = {
      {"TERMINFO", "/own"}, {"HOME", "/home/u"}, {"TERMINFO_DIRS", "/first::/last"}};
  const auto folders = TerminfoFolders([&](const char* name) -> const char* {
    const auto found = env.find(name);
    return found == env.end() ? nullptr : found->second.c_str();
  });
  ASSERT_GE(folders.size(), 5u);
  EXPECT_EQ(folders[0], "/own");
  EXPECT_EQ(folders[1], "/home/u/.terminfo");
  EXPECT_EQ(folders[2], "/first");
  const auto last = std::find(folders.begin(), folders.end(), "/last");
  ASSERT_NE(last, folders.end());
  // The empty part stands for the system's folders, which come again at the end.
  EXPECT_NE(std::find(folders.begin() + 3, last, "/usr/share/terminfo"), last);
  EXPECT_EQ(folders.back(), "/usr/lib/terminfo");
  EXPECT_EQ(TerminfoFolders([](const char*) { return nullptr; }).front(), "/etc/terminfo");
}

TEST_F(Terminfo, RefusesDumbAndWhatHasNoCursorAddressingOnly) {
  Install(root.Path("own"), "g", "glass", TerminfoEntry({.cup = kAbsent}));
  Install(root.Path("home/.terminfo"), "h", "homeglass", TerminfoEntry({.cup = kCancelled}));
  Install(root.Path("dirs"), "a", "ansi-like", TerminfoEntry({}));
  // dumb goes by its name, whatever an entry says or where none is installed.
  Install(root.Path("own"), "d", "dumb", TerminfoEntry({}));
  EXPECT_EQ(Refusal({{"TERM", "dumb"}}), "this terminal (TERM=dumb) cannot show a full screen");
  EXPECT_EQ(Refusal({{"TERM", "glass"}}), "this terminal (TERM=glass) cannot show a full screen");
  EXPECT_EQ(Refusal({{"TERM", "homeglass"}}), "this terminal (TERM=homeglass) cannot show a full screen");
  for (const char* term : {"ansi-like", "velt-no-such-terminal", "", "Dumb", "dumb2"}) {
    EXPECT_EQ(Refusal({{"TERM", term}}), "") << term;
  }
  EXPECT_EQ(Refusal({}), "") << "TERM unset";
}

// A VT100's entry gives no colours, nor one that gives two; one that gives
// eight or more, and a terminal no entry describes, keep them.
TEST_F(Terminfo, FewerThanEightColoursIsColourless) {
  Install(root.Path("own"), "v", "vt-like", TerminfoEntry({.numbers = 3}));
  Install(root.Path("own"), "t", "two", TerminfoEntry({.numbers = 15, .colours = 2}));
  Install(root.Path("own"), "s", "seven", TerminfoEntry({.numbers = 15, .colours = 7}));
  Install(root.Path("dirs"), "e", "eight", TerminfoEntry({.numbers = 15, .colours = 8}));
  Install(root.Path("dirs"), "x", "xterm-like", TerminfoEntry({.numbers = 16, .wide_numbers = true, .colours = 256}));
  Install(root.Path("own"), "b", "broken", "#!/bin/sh\n");
  const std::map<std::string, bool> colourless = {{"vt-like", true},
                                                  {"two", true},
                                                  {"seven", true},
                                                  {"eight", false},
                                                  {"xterm-like", false},
                                                  {"broken", false},
                                                  {"velt-no-such-terminal", false}};
  for (const auto& [term, expected] : colourless) {
    const TerminalCheck check = Check({{"TERM", term}});
    EXPECT_EQ(check.colourless, expected) << term;
    EXPECT_TRUE(check.fullScreen.ok()) << term;
  }
  EXPECT_FALSE(Check({}).colourless) << "TERM unset";
}

}  // namespace
}  // namespace velt
