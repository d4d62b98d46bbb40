// The change check: a file that another program changed on the disk while
// ed had it open, or made while a new file was open, is not saved over
// unasked, however the change hides its times, and however late it comes:
// while a question is open too.  Y saves over it, N or ESC goes back to
// editing with nothing written.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <variant>

#include "ed_harness.h"
#include "file_store.h"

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

// Writes `bytes` over the file's own and sets its times back, as
// `touch -d`, `rsync -t`, `cp -p` or a tar extract leave a file.
void WriteWithTimesPutBack(const std::string& path, const std::string& bytes) {
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  WriteFile(path, bytes);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  ASSERT_EQ(after.st_size, before.st_size);
  ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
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
  bool existed;                                         // the file was there when ed opened it
  std::function<void(const std::string& path)> change;  // what the other program does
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
const auto kTimesPutBack = [](const std::string& path) { WriteWithTimesPutBack(path, "ONE\n"); };
const auto kModeChanged = [](const std::string& path) { ASSERT_EQ(::chmod(path.c_str(), 0600), 0); };

INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedOnTheDisk,
    ::testing::Values(Case{"AppendThenYes", true, kAppend, {"y"}, "ed one\n", true},
                      Case{"AppendThenNo", true, kAppend, {"n"}, "one\ntwo\n", false},
                      Case{"AppendThenEsc", true, kAppend, {key::Esc}, "one\ntwo\n", false},
                      Case{"AppendThenOtherKeysThenNo", true, kAppend, {"x", key::Enter, "N"}, "one\ntwo\n", false},
                      Case{"ReplacedThenYes", true, kReplace, {"Y"}, "ed one\n", true},
                      Case{"ReplacedThenNo", true, kReplace, {"N"}, "ONE\n", false},
                      Case{"MadeThenYes", false, kMake, {"Y"}, "ed ", true},
                      Case{"MadeThenNo", false, kMake, {"N"}, "theirs\n", false},
                      Case{"TimesPutBackThenYes", true, kTimesPutBack, {"Y"}, "ed one\n", true},
                      Case{"TimesPutBackThenNo", true, kTimesPutBack, {"N"}, "ONE\n", false},
                      // The bytes are the same; asking loses nothing.
                      Case{"ModeChangedThenNo", true, kModeChanged, {"N"}, "one\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

const std::string kChanged = " Changed on the Disk ", kInPlace = " Save in Place ";

// The titles of the questions asked, one for each key wait at a question.
std::vector<std::string> QuestionsAsked(const Harness& h) {
  std::vector<std::string> asked;
  for (const Snapshot& s : h.waits)
    for (const std::string& title : {kChanged, kInPlace})
      for (int row = 1; row <= kScreenRows && s.windows > 0; ++row)
        if (s.video.RowText(row).find(title) != std::string::npos) {
          asked.push_back(title);
          break;
        }
  return asked;
}

struct Meanwhile {
  const char* name;
  bool linked;        // the file has a second name, so that it is saved in place
  std::string asked;  // the question open while the other program changes the file
  Script answers;
  std::vector<std::string> questions;
  std::string after;  // the file on the disk afterwards
  bool left;
};

void PrintTo(const Meanwhile& c, std::ostream* os) { *os << c.name; }

class ChangedWhileAsked : public ::testing::TestWithParam<Meanwhile> {};

// The answer was given to a question about the file as it stood before:
// the change made meanwhile is asked about again before a byte is written.
TEST_P(ChangedWhileAsked, IsAskedAboutAgain) {
  const Meanwhile& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "one\n");
  if (c.linked) {
    ASSERT_EQ(::link(path.c_str(), folder.Path("OTHER").c_str()), 0);
  }
  Harness h;
  if (!c.linked) ChangeBeforeTheSave(h, [&] { Append(path, "two\n"); });
  WhenShown(h, c.asked, [&] { Append(path, c.linked ? "two\n" : "three\n"); });
  EXPECT_EQ(h.RunFile(path, Join({Keys("ed "), kSave, c.answers})), c.left);
  EXPECT_EQ(QuestionsAsked(h), c.questions);
  EXPECT_EQ(ReadFile(path), c.after);
  if (c.linked) {
    EXPECT_EQ(ReadFile(folder.Path("OTHER")), c.after);
  }
  if (c.linked && c.left) {
    EXPECT_EQ(ReadFile(folder.Path("WIRDAT.bak")), "one\ntwo\n") << "what was saved over";
  }
  if (!c.left) {
    EXPECT_NE(h.Last().video.RowText(kKeyRow).find("Not saved; the file on the disk is as the other program left it."),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Questions, ChangedWhileAsked,
    ::testing::Values(
        Meanwhile{"InPlaceThenNo", true, kInPlace, {"y", "n"}, {kInPlace, kChanged}, "one\ntwo\n", false},
        Meanwhile{"InPlaceThenYes", true, kInPlace, {"y", "y", "y"}, {kInPlace, kChanged, kInPlace}, "ed one\n", true},
        Meanwhile{"ChangedThenNo", false, kChanged, {"y", "n"}, {kChanged, kChanged}, "one\ntwo\nthree\n", false},
        Meanwhile{"ChangedThenYes", false, kChanged, {"y", "y"}, {kChanged, kChanged}, "ed one\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The last check, right before the bytes go in, for each way of saving: a
// file that moved on from the state the user agreed to is not written,
// and no copy of its old text is left for nothing.
TEST(ChangeCheck, ASaveAgreedToAnOlderStateWritesNothing) {
  for (const SaveWay way : {SaveWay::Replace, SaveWay::InPlaceFolder, SaveWay::InPlaceLinked}) {
    SCOPED_TRACE(static_cast<int>(way));
    TempFolder folder;
    const std::string path = folder.Path("WIRDAT");
    WriteFile(path, "one\n");
    const SavePlan plan{way, way == SaveWay::InPlaceLinked ? folder.Path("WIRDAT.bak") : ""};
    const DiskState agreed = StateOf(path);
    Append(path, "two\n");
    const std::optional<SaveFailure> stale = SaveFile(path, TextBuffer::FromBytes("mine\n"), plan, agreed);
    ASSERT_TRUE(stale.has_value());
    EXPECT_TRUE(stale->askAgain) << stale->reason;
    EXPECT_EQ(ReadFile(path), "one\ntwo\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
    EXPECT_FALSE(SaveFile(path, TextBuffer::FromBytes("mine\n"), plan, StateOf(path)).has_value());
    EXPECT_EQ(ReadFile(path), "mine\n");
  }
}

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
