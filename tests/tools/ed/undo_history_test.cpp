// The history on its own: the text reads as changed by where the steps
// stand against the last save, which undone and replaced is out of reach.
#include "undo_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velt::ed {
namespace {

struct Fixture {
  TextBuffer text = TextBuffer::FromBytes("a\nb\n");
  UndoHistory history;
  void Erase(std::size_t line) { history.Make(text, TextChange::Erase(line), {line, 0}, {line, 0}); }
  void Type(std::size_t line, const char* bytes) {
    history.Type(text, TextChange::Replace(line, 0, 0, bytes), {line, 0}, {line, 1});
  }
};

TEST(UndoHistory, ChangedCountsFromTheLastSave) {
  Fixture f;
  f.Erase(0);
  f.Type(0, "x");
  f.history.MarkSaved(f.text);  // ends the typing as a step, then saved
  EXPECT_FALSE(f.history.Changed(f.text));
  ASSERT_TRUE(f.history.Undo(f.text));
  EXPECT_EQ(f.text.Bytes(), "b\n");
  EXPECT_TRUE(f.history.Changed(f.text));
  ASSERT_TRUE(f.history.Redo(f.text));
  EXPECT_FALSE(f.history.Changed(f.text));
  EXPECT_EQ(f.text.Bytes(), "xb\n");
}

// Undoing past the save and changing anew: no walk through the history
// comes back to the saved text.
TEST(UndoHistory, ASaveUndoneAndReplacedIsOutOfReach) {
  Fixture f;
  f.Erase(0);
  f.history.MarkSaved(f.text);
  ASSERT_TRUE(f.history.Undo(f.text));
  f.Erase(1);
  EXPECT_TRUE(f.history.Changed(f.text));
  ASSERT_TRUE(f.history.Undo(f.text));
  EXPECT_EQ(f.text.Bytes(), "a\nb\n");
  EXPECT_TRUE(f.history.Changed(f.text));
  EXPECT_FALSE(f.history.Undo(f.text));
  ASSERT_TRUE(f.history.Redo(f.text));
  EXPECT_TRUE(f.history.Changed(f.text));
  EXPECT_FALSE(f.history.Redo(f.text));
}

// While typing goes on the text reads as changed only while the line
// differs from what it was, and typing back to it leaves no step.
TEST(UndoHistory, OpenTypingIsChangedByItsBytes) {
  Fixture f;
  f.Type(1, "x");
  EXPECT_TRUE(f.history.Changed(f.text));
  f.history.Type(f.text, TextChange::Replace(1, 0, 1, ""), {1, 1}, {1, 0});
  EXPECT_FALSE(f.history.Changed(f.text));
  f.history.EndTyping(f.text);
  EXPECT_FALSE(f.history.Undo(f.text));
}

// Typing in another line ends the step of the first: two steps, undone in
// turn, each putting the cursor where its typing began.
TEST(UndoHistory, TypingInAnotherLineIsTheNextStep) {
  Fixture f;
  f.Type(0, "x");
  f.Type(1, "y");
  EXPECT_EQ(f.history.Undo(f.text), (Position{1, 0}));
  EXPECT_EQ(f.text.Bytes(), "xa\nb\n");
  EXPECT_EQ(f.history.Undo(f.text), (Position{0, 0}));
  EXPECT_EQ(f.text.Bytes(), "a\nb\n");
  EXPECT_EQ(f.history.Redo(f.text), (Position{0, 1}));
}

// Groups side by side with a step between: each is undone and redone
// whole, and one undone and replaced by a new change is gone.
TEST(UndoHistory, AGroupIsOneStepAmongOthers) {
  Fixture f;
  const auto group = [&](const char* first, const char* second) {
    f.history.BeginGroup(f.text);
    f.Type(0, first);
    f.Erase(1);
    f.Type(0, second);
    f.history.EndGroup(f.text);
  };
  group("1", "2");  // "21a\n"
  f.Type(0, "x");   // "x21a\n"
  group("3", "4");  // "43x21a\n"
  ASSERT_EQ(f.text.Bytes(), "43x21a\n");
  const std::vector<std::string> undone{"x21a\n", "21a\n", "a\nb\n"};
  for (const std::string& bytes : undone) {
    ASSERT_TRUE(f.history.Undo(f.text));
    EXPECT_EQ(f.text.Bytes(), bytes);
  }
  EXPECT_FALSE(f.history.Undo(f.text));
  const std::vector<std::string> redone{"21a\n", "x21a\n", "43x21a\n"};
  for (const std::string& bytes : redone) {
    ASSERT_TRUE(f.history.Redo(f.text));
    EXPECT_EQ(f.text.Bytes(), bytes);
  }
  ASSERT_TRUE(f.history.Undo(f.text));
  ASSERT_TRUE(f.history.Undo(f.text));  // "21a\n"
  f.Erase(0);                           // the step and the group after it go
  EXPECT_FALSE(f.history.Redo(f.text));
  for (const char* line : {"k", "l", "m"})
    f.history.Make(f.text, TextChange::Insert(0, line, Ending::Lf), {0, 0}, {0, 0});
  ASSERT_EQ(f.text.Bytes(), "m\nl\nk\n");
  ASSERT_TRUE(f.history.Undo(f.text));  // where the gone group stood: one step
  EXPECT_EQ(f.text.Bytes(), "l\nk\n");
  ASSERT_TRUE(f.history.Undo(f.text));
  ASSERT_TRUE(f.history.Undo(f.text));
  ASSERT_TRUE(f.history.Undo(f.text));
  EXPECT_EQ(f.text.Bytes(), "21a\n");
  ASSERT_TRUE(f.history.Undo(f.text));
  EXPECT_EQ(f.text.Bytes(), "a\nb\n");
}

}  // namespace
}  // namespace velt::ed
