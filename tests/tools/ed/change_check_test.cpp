// The change check: a file that another program changed on the disk while
// ed had it open, or made while a new file was open, is not saved over
// unasked; Y saves over it, N or ESC goes back to editing with nothing
// written.
#include <stdio.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <variant>

#include "ed_harness.h"

namespace velt::ed::test {
namespace {

constexpr int kQuestionRow = 10;  // the question window's top frame row

// Another program's change, made while ed waits for the F3 that saves.
void ChangeBeforeTheSave(Harness& h, const std::function<void()>& change) {
  const std::function<void()> record = h.keyboard.onWait;
  h.keyboard.onWait = [&h, record, change, done = false]() mutable {
    const auto* next = h.keyboard.keys.empty() ? nullptr : std::get_if<KeyEvent>(&h.keyboard.keys.front().event);
    if (!done && next != nullptr && next->key == key::F3) {
      change();
      done = true;
    }
    record();
  };
}

void Append(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << bytes;
}

// Writes `bytes` to a new file and renames it over `path`, as an atomic save does.
void ReplaceByRename(const std::string& path, const std::string& bytes) {
  WriteFile(path + ".new", bytes);
  ASSERT_EQ(::rename((path + ".new").c_str(), path.c_str()), 0);
}

// The rows of the question's window at every key wait that showed one.
std::string QuestionSeen(const Harness& h) {
  std::string seen;
  for (const Snapshot& s : h.waits)
    if (s.windows == 1)
      for (int row = kQuestionRow; row < kQuestionRow + 4; ++row) seen += s.video.RowText(row) + "\n";
  return seen;
}

struct Case {
  const char* name;
  bool existed;                                           // the file was there when ed opened it
  std::function<void(const std::string& path)> change;    // what the other program does
  Script answer;
  std::string after;  // the file on the disk afterwards
  bool left;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ChangedOnTheDisk : public ::testing::TestWithParam<Case> {};

TEST_P(ChangedOnTheDisk, IsAskedAboutAndTheAnswerDecides) {
  const Case& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  if (c.existed) WriteFile(path, "one\n");
  Harness h;
  ChangeBeforeTheSave(h, [&] { c.change(path); });
  EXPECT_EQ(h.RunFile(path, Join({Keys("ed "), kSave, c.answer})), c.left);
  const std::string question = QuestionSeen(h);
  if (c.existed) {
    EXPECT_NE(question.find(" Changed on the Disk "), std::string::npos) << question;
    EXPECT_NE(question.find("Another program has changed the file since"), std::string::npos) << question;
    EXPECT_NE(question.find("ed read it.  Save over that change?  (Y/N)"), std::string::npos) << question;
  } else {
    EXPECT_NE(question.find(" Made Meanwhile "), std::string::npos) << question;
    EXPECT_NE(question.find("Another program has made this file since"), std::string::npos) << question;
    EXPECT_NE(question.find("ed opened it.  Save over it?  (Y/N)"), std::string::npos) << question;
  }
  EXPECT_EQ(ReadFile(path), c.after);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
  if (!c.left) {
    EXPECT_EQ(h.Last().windows, 0);
    EXPECT_NE(h.Last().video.RowText(kKeyRow).find("Not saved; the file on the disk is as the other program left it."),
              std::string::npos);
    EXPECT_NE(h.Last().video.RowText(kStatusRow).find("Changed"), std::string::npos) << "the edit is kept";
  }
}

const auto kAppend = [](const std::string& path) { Append(path, "two\n"); };
const auto kReplace = [](const std::string& path) { ReplaceByRename(path, "ONE\n"); };
const auto kMake = [](const std::string& path) { WriteFile(path, "theirs\n"); };

INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedOnTheDisk,
    ::testing::Values(Case{"AppendThenYes", true, kAppend, {"y"}, "ed one\n", true},
                      Case{"AppendThenNo", true, kAppend, {"n"}, "one\ntwo\n", false},
                      Case{"AppendThenEsc", true, kAppend, {key::Esc}, "one\ntwo\n", false},
                      Case{"AppendThenOtherKeysThenNo", true, kAppend, {"x", key::Enter, "N"}, "one\ntwo\n", false},
                      Case{"ReplacedThenYes", true, kReplace, {"Y"}, "ed one\n", true},
                      Case{"ReplacedThenNo", true, kReplace, {"N"}, "ONE\n", false},
                      Case{"MadeThenYes", false, kMake, {"Y"}, "ed ", true},
                      Case{"MadeThenNo", false, kMake, {"N"}, "theirs\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeCheck, OtherKeysAtTheQuestionAreAnsweredWithATone) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "one\n");
  Harness h;
  ChangeBeforeTheSave(h, [&] { Append(path, "two\n"); });
  EXPECT_FALSE(h.RunFile(path, Join({Keys("ed "), kSave, {"x", key::Enter}})));
  EXPECT_EQ(h.speaker.ShortTones(), 2);
  EXPECT_EQ(h.Last().windows, 1) << "still asking";
}

TEST(ChangeCheck, AFileNobodyChangedIsSavedUnasked) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "one\n");
  Harness h;
  EXPECT_TRUE(h.RunFile(path, Join({Keys("ed "), kSave})));
  EXPECT_EQ(ReadFile(path), "ed one\n");
  EXPECT_EQ(h.waits.size(), 5u) << "three letters, F3, E: no question";
}

}  // namespace
}  // namespace velt::ed::test
