// Ctrl-S and F2 save and go on editing, the same save as F3 then E: each
// way of saving meets the same file on the disk, the change check and the
// question before saving in place; after a save the text reads as
// unchanged and undo still goes back past it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <variant>

#include "ed_harness.h"

namespace velt::ed::test {
namespace {

struct WayOfSaving {
  const char* name;
  Script keys;
  bool leaves;
};

void PrintTo(const WayOfSaving& c, std::ostream* os) { *os << c.name; }

const WayOfSaving kF3ThenE{"F3ThenE", {key::F3, "E"}, true};
const WayOfSaving kCtrlS{"CtrlS", {key::CtrlS}, false};
const WayOfSaving kF2{"F2", {key::F2}, false};

// Runs `action` once, right before the editor reads `key`: what another
// program does just before the user saves.
void BeforeKey(Harness& h, const std::string& key, const std::function<void()>& action) {
  const std::function<void()> record = h.keyboard.onWait;
  h.keyboard.onWait = [&h, record, key, action, done = false]() mutable {
    const auto* next = h.keyboard.keys.empty() ? nullptr : std::get_if<KeyEvent>(&h.keyboard.keys.front().event);
    if (!done && next != nullptr && next->key == key) {
      action();
      done = true;
    }
    record();
  };
}

// Whether a window showed `text` at any key wait.
bool WindowShowed(const Harness& h, const std::string& text) {
  for (const Snapshot& s : h.waits)
    for (int row = 1; s.windows > 0 && row <= kScreenRows; ++row)
      if (s.video.RowText(row).find(text) != std::string::npos) return true;
  return false;
}

class EveryWayOfSaving : public ::testing::TestWithParam<WayOfSaving> {};

TEST_P(EveryWayOfSaving, WritesTheTextAndLeavesOrGoesOn) {
  const WayOfSaving& way = GetParam();
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "alpha\r\nbeta\r\n", 0640);
  Harness h;
  EXPECT_EQ(h.RunFile(path, Join({{key::Down, key::End}, Keys("X"), way.keys})), way.leaves);
  EXPECT_EQ(ReadFile(path), "alpha\r\nbetaX\r\n");
  EXPECT_EQ(folder.Look("WIRDAT"), "file 0640 alpha\r\nbetaX\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
  if (way.leaves) return;
  const Video& after = h.Last().video;
  EXPECT_NE(after.RowText(kStatusRow).find("Unchanged  Line 2       Col 6 "), std::string::npos)
      << after.RowText(kStatusRow);
  EXPECT_TRUE(after.RowText(kKeyRow).starts_with(" Saved ")) << after.RowText(kKeyRow);
  EXPECT_NE(after.RowText(kKeyRow).find("/WIRDAT "), std::string::npos) << after.RowText(kKeyRow);
  EXPECT_EQ(h.Last().windows, 0);
}

// Another program's change just before the save: the question, and N
// keeps that change; Y saves over it.
TEST_P(EveryWayOfSaving, AsksBeforeSavingOverAnotherProgramsChange) {
  const WayOfSaving& way = GetParam();
  for (const bool yes : {false, true}) {
    TempFolder folder;
    const std::string path = folder.Write("WIRDAT", "one\n");
    Harness h;
    BeforeKey(h, way.keys.front(), [&] { WriteFile(path, "theirs\n"); });
    const bool left = h.RunFile(path, Join({Keys("ed "), way.keys, {yes ? "y" : "n"}}));
    EXPECT_TRUE(WindowShowed(h, "Another program has changed the file since"));
    EXPECT_EQ(ReadFile(path), yes ? "ed one\n" : "theirs\n");
    EXPECT_EQ(left, yes && way.leaves);
  }
}

// A file with another name is written over its own bytes, after the
// question, so that both names hold the text.
TEST_P(EveryWayOfSaving, SavesAHardLinkedFileInPlace) {
  const WayOfSaving& way = GetParam();
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "old\n");
  ASSERT_EQ(::link(path.c_str(), folder.Path("OTHER").c_str()), 0);
  const ino_t inode = InodeOf(path);
  Harness h;
  h.RunFile(path, Join({Keys("new "), way.keys, {"y"}}));
  EXPECT_TRUE(WindowShowed(h, "Save in Place"));
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(ReadFile(folder.Path("OTHER")), "new old\n");
  EXPECT_EQ(ReadFile(folder.Path("WIRDAT.bak")), "old\n");
}

TEST_P(EveryWayOfSaving, CreatesAFileThatWasNotThere) {
  const WayOfSaving& way = GetParam();
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  Harness h;
  h.RunFile(path, Join({Keys("new"), way.keys}));
  EXPECT_EQ(ReadFile(path), "new");
}

INSTANTIATE_TEST_SUITE_P(Keys, EveryWayOfSaving, ::testing::Values(kF3ThenE, kCtrlS, kF2),
                         [](const auto& info) { return std::string(info.param.name); });

// The steps made before the save can be undone after it: the text then
// reads as changed again, and saving that writes the older text.
TEST(SaveAndGoOn, UndoGoesBackPastTheSave) {
  const Script typed = Join({Keys("1"), {key::Down, key::Home}, Keys("2"), {key::CtrlS}});
  TempFolder folder;
  const std::string path = folder.Write("notes", "a\nb\n");
  Harness h;
  EXPECT_FALSE(h.RunFile(path, Join({typed, {key::CtrlU}})));
  EXPECT_EQ(ReadFile(path), "1a\n2b\n");
  EXPECT_NE(h.Last().video.RowText(kStatusRow).find("Changed"), std::string::npos);
  EXPECT_EQ(h.Last().video.RowText(kFirstTextRow + 1).substr(0, 2), "b ");

  TempFolder again;
  const std::string older = again.Write("notes", "a\nb\n");
  Harness back;
  EXPECT_FALSE(back.RunFile(older, Join({typed, {key::CtrlU, key::CtrlU, key::CtrlS, key::CtrlR}})));
  EXPECT_EQ(ReadFile(older), "a\nb\n");
  EXPECT_NE(back.Last().video.RowText(kStatusRow).find("Changed"), std::string::npos);
}

// The editor's own save is no change by another program: a second save
// asks nothing; a change made after it is asked about.
TEST(SaveAndGoOn, OnlyAnotherProgramsChangeSinceTheLastSaveIsAskedAbout) {
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "text\n");
  Harness h;
  h.RunFile(path, Join({Keys("1"), {key::CtrlS}, Keys("2"), {key::CtrlS}}));
  EXPECT_FALSE(WindowShowed(h, "Another program"));
  EXPECT_EQ(ReadFile(path), "12text\n");

  Harness later;
  BeforeKey(later, key::F2, [&] { WriteFile(path, "theirs\n"); });
  later.RunFile(path, Join({Keys("3"), {key::CtrlS}, Keys("4"), {key::F2, "n"}}));
  EXPECT_TRUE(WindowShowed(later, "Another program has changed the file since"));
  EXPECT_EQ(ReadFile(path), "theirs\n");
}

// An unchanged text is not written again, and the user hears so; unless
// the file went from the disk meanwhile, which is asked about first.
TEST(SaveAndGoOn, AnUnchangedTextIsNotWrittenAgain) {
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "same\n");
  const ino_t inode = InodeOf(path);
  Harness h;
  h.RunFile(path, {key::Down, key::CtrlS});
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(h.Last().video.RowText(kKeyRow).substr(0, 55), " Nothing to save: the file on the disk holds this text ");

  Harness gone;
  BeforeKey(gone, key::CtrlS, [&] { ::unlink(path.c_str()); });
  gone.RunFile(path, {key::Down, key::CtrlS, "y"});
  EXPECT_TRUE(WindowShowed(gone, "Another program has changed the file since"));
  EXPECT_EQ(ReadFile(path), "same\n");
}

// A save that fails keeps the edit and says why, and editing goes on.
TEST(SaveAndGoOn, AFailedSaveSaysWhyAndTheEditStays) {
  TempFolder folder;
  InMemory ed("", false);
  ed.doc.path = folder.Path("not yet/WIRDAT");
  ed.Keys({"k", key::CtrlS, "x"});
  EXPECT_FALSE(ed.editor.Done());
  EXPECT_EQ(ed.waits[2].windows, 1);  // the failure's window
  EXPECT_EQ(ed.Last().video.RowText(kKeyRow).substr(0, 47), " Not saved: cannot create a file in its folder:");
  EXPECT_TRUE(ed.doc.changed);
  ASSERT_EQ(::mkdir(folder.Path("not yet").c_str(), 0755), 0);
  ed.Keys({key::CtrlS});
  EXPECT_EQ(ReadFile(folder.Path("not yet/WIRDAT")), "k");
  EXPECT_FALSE(ed.doc.changed);
}

}  // namespace
}  // namespace velt::ed::test
