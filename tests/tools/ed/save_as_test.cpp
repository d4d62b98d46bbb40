// Save as, F12 and Ctrl-O: a name asked on row 25 with the file's own
// offered; names that cannot take the text refused with the reason; a file
// that is there replaced only after a question; the name of the file
// itself the ordinary save; and the new name the file edited from then on.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "ed_harness.h"
#include "harness/in_child.h"

namespace velt::ed::test {
namespace {

// Ctrl-O, the offered name taken back, `name` typed, Enter.
Script SaveAsName(const std::string& offered, const std::string& name, const std::string& key = key::CtrlO) {
  return Join({{key}, Repeat(key::Backspace, static_cast<int>(offered.size())), Keys(name), {key::Enter}});
}

// Whether a window showed `text` at any key wait, and at how many.
int WindowsShowing(const Harness& h, const std::string& text) {
  int count = 0;
  for (const Snapshot& s : h.waits) {
    bool shown = false;
    for (int row = 1; s.windows > 0 && row <= kScreenRows; ++row)
      shown = shown || s.video.RowText(row).find(text) != std::string::npos;
    count += shown ? 1 : 0;
  }
  return count;
}

bool RowShowed(const Harness& h, int row, const std::string& text) {
  for (const Snapshot& s : h.waits)
    if (s.video.RowText(row).find(text) != std::string::npos) return true;
  return false;
}

struct BadName {
  const char* name;
  std::function<std::string(const TempFolder&)> typed;   // the name typed
  std::function<std::string(const TempFolder&)> reason;  // after "Not saved: "
};

void PrintTo(const BadName& c, std::ostream* os) { *os << c.name; }

class ABadName : public ::testing::TestWithParam<BadName> {};

// Refused with a tone and the reason, before any question; nothing is
// written anywhere, and the file edited is still the one it was.
TEST_P(ABadName, IsRefusedWithTheReason) {
  const BadName& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "old\n");
  ASSERT_EQ(::mkdir(folder.Path("sub").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0644), 0);
  const std::vector<std::string> before = folder.Names();
  InMemory ed("old\n");
  ed.doc.path = path;
  ed.Keys(Join({Keys("new "), SaveAsName(path, c.typed(folder))}));
  EXPECT_EQ(ed.editor.Message(), "Not saved: " + c.reason(folder));
  EXPECT_EQ(ed.speaker.ShortTones(), 1);
  EXPECT_EQ(ed.windows.Count(), 0);
  EXPECT_EQ(ed.doc.path, path);
  EXPECT_TRUE(ed.doc.changed);
  EXPECT_EQ(folder.Names(), before);
  EXPECT_EQ(folder.Read("WIRDAT"), "old\n");
  EXPECT_EQ(folder.Look("sub"), "folder 0755");
}

INSTANTIATE_TEST_SUITE_P(
    Names, ABadName,
    ::testing::Values(
        BadName{"Empty", [](const TempFolder&) { return ""; }, [](const TempFolder&) { return "a file needs a name"; }},
        BadName{"AFolder", [](const TempFolder& f) { return f.Path("sub"); },
                [](const TempFolder& f) { return f.Path("sub") + " is a folder"; }},
        BadName{"AFolderWithASlash", [](const TempFolder& f) { return f.Path("sub/"); },
                [](const TempFolder& f) { return f.Path("sub/") + " is a folder"; }},
        BadName{"TheFolderItIsIn", [](const TempFolder& f) { return f.path(); },
                [](const TempFolder& f) { return f.path() + " is a folder"; }},
        BadName{"AFolderThatIsNotThere", [](const TempFolder& f) { return f.Path("nowhere/WIRDAT"); },
                [](const TempFolder& f) { return "there is no folder " + f.Path("nowhere"); }},
        BadName{"TwoFoldersThatAreNotThere", [](const TempFolder& f) { return f.Path("no/where/WIRDAT"); },
                [](const TempFolder& f) { return "there is no folder " + f.Path("no/where"); }},
        BadName{"ASlashAfterAFile", [](const TempFolder& f) { return f.Path("WIRDAT/"); },
                [](const TempFolder& f) { return f.Path("WIRDAT") + " is not a folder"; }},
        BadName{"AFileAsAFolder", [](const TempFolder& f) { return f.Path("WIRDAT/NEW"); },
                [](const TempFolder& f) { return f.Path("WIRDAT") + " is not a folder"; }},
        BadName{"ASlashAfterANameThatIsNotThere", [](const TempFolder& f) { return f.Path("nothing/"); },
                [](const TempFolder& f) { return "there is no folder " + f.Path("nothing"); }},
        BadName{"ANamedPipe", [](const TempFolder& f) { return f.Path("fifo"); },
                [](const TempFolder&) { return "it is not a regular file"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The text goes to the new file, with the mode of the file it was read
// from; the old file stays as it was; row 1 names the new file, and the
// next Ctrl-S saves there.
TEST(SaveAs, ANewNameIsTheFileEditedFromThenOn) {
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "old\n", 0640);
  const std::string copy = folder.Path("COPY");
  Harness h;
  EXPECT_FALSE(h.RunFile(path, Join({Keys("new "), SaveAsName(path, copy, key::F12), Keys("more "), {key::CtrlS}})));
  EXPECT_EQ(folder.Look("WIRDAT"), "file 0640 old\n");
  EXPECT_EQ(folder.Look("COPY"), "file 0640 new more old\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"COPY", "WIRDAT"}));
  EXPECT_TRUE(RowShowed(h, kKeyRow, " Saved as "));
  EXPECT_TRUE(RowShowed(h, kKeyRow, "/COPY; it is the file edited now"));
  const std::string status = h.Last().video.RowText(kStatusRow);
  EXPECT_NE(status.find("/COPY "), std::string::npos) << status;
  EXPECT_NE(status.find("Unchanged"), std::string::npos) << status;
}

struct Answer {
  const char* name;
  std::string key;
  bool replaced;
};

void PrintTo(const Answer& c, std::ostream* os) { *os << c.name; }

class AFileThatIsThere : public ::testing::TestWithParam<Answer> {};

// Replaced, keeping its own mode, only once the user says Y.
TEST_P(AFileThatIsThere, IsReplacedOnlyAfterAQuestion) {
  const Answer& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "old\n");
  const std::string copy = folder.Write("COPY", "theirs\n", 0604);
  Harness h;
  h.RunFile(path, Join({Keys("new "), SaveAsName(path, copy), {c.key}}));
  EXPECT_EQ(WindowsShowing(h, "is there already."), 1);
  EXPECT_EQ(WindowsShowing(h, "Replace it with this text?  (Y/N)"), 1);
  EXPECT_EQ(folder.Look("COPY"), c.replaced ? "file 0604 new old\n" : "file 0604 theirs\n");
  EXPECT_EQ(folder.Read("WIRDAT"), "old\n");
  const Video& after = h.Last().video;
  EXPECT_EQ(after.RowText(kStatusRow).find("/COPY ") != std::string::npos, c.replaced);
  if (!c.replaced) {
    EXPECT_NE(after.RowText(kKeyRow).find("/COPY is as it was."), std::string::npos) << after.RowText(kKeyRow);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, AFileThatIsThere,
                         ::testing::Values(Answer{"Yes", "y", true}, Answer{"No", "n", false},
                                           Answer{"Esc", key::Esc, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SameFile {
  const char* name;
  std::function<std::string(const TempFolder&)> typed;
};

void PrintTo(const SameFile& c, std::ostream* os) { *os << c.name; }

class TheFileItself : public ::testing::TestWithParam<SameFile> {};

// However it is spelt, the name of the file edited is the ordinary save:
// a file with another name is written in place, after its question, so
// that every name holds the text; and the file edited keeps its name.
TEST_P(TheFileItself, IsTheOrdinarySave) {
  const SameFile& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "old\n");
  ASSERT_EQ(::link(path.c_str(), folder.Path("OTHER").c_str()), 0);
  const ino_t inode = InodeOf(path);
  Harness h;
  h.RunFile(path, Join({Keys("new "), SaveAsName(path, c.typed(folder)), {"y"}}));
  EXPECT_EQ(WindowsShowing(h, "Save in Place"), 1);
  EXPECT_EQ(WindowsShowing(h, "is there already."), 0);
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(folder.Read("WIRDAT"), "new old\n");
  EXPECT_EQ(folder.Read("OTHER"), "new old\n");
  EXPECT_NE(h.Last().video.RowText(kStatusRow).find("/WIRDAT "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, TheFileItself,
    ::testing::Values(SameFile{"TheNameOffered", [](const TempFolder& f) { return f.Path("WIRDAT"); }},
                      SameFile{"ThroughDot", [](const TempFolder& f) { return f.path() + "/./WIRDAT"; }},
                      SameFile{"ThroughALink", [](const TempFolder& f) { return f.Link("LINK", "WIRDAT"); }},
                      SameFile{"AnotherNameOfIt", [](const TempFolder& f) { return f.Path("OTHER"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter on the offered name saves there; Backspace edits it, ESC backs out.
TEST(SaveAs, TheOfferedNameIsEditedOrLeft) {
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "old\n");
  Harness h;
  h.RunFile(path, Join({Keys("new "),
                        {key::CtrlO},
                        Keys("x"),
                        {key::Esc, key::CtrlO, key::Backspace, key::Backspace},
                        Keys("N2"),
                        {key::Enter}}));
  EXPECT_TRUE(RowShowed(h, kKeyRow, " Save as: " + path + "x "));
  EXPECT_TRUE(RowShowed(h, kKeyRow, " Save as: " + path.substr(0, path.size() - 2) + "N2 "));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"WIRDAT", "WIRDN2"}));
  EXPECT_EQ(folder.Read("WIRDN2"), "new old\n");
  EXPECT_EQ(folder.Read("WIRDAT"), "old\n");
}

// A link's file is replaced and the link stays, as the ordinary save has it.
TEST(SaveAs, ANameThatIsALinkReplacesTheFileItLeadsTo) {
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "old\n");
  folder.Write("real", "theirs\n");
  const std::string link = folder.Link("LINK", "real");
  Harness h;
  h.RunFile(path, Join({Keys("new "), SaveAsName(path, link), {"y"}}));
  EXPECT_EQ(folder.Look("LINK"), "link to real");
  EXPECT_EQ(folder.Read("real"), "new old\n");
}

// Changed while the in-place question waited: nothing is written, and the
// question before replacing it comes again.
TEST(SaveAs, AFileChangedWhileAQuestionWaitsIsAskedAboutAgain) {
  TempFolder folder;
  const std::string path = folder.Write("WIRDAT", "old\n");
  const std::string copy = folder.Write("COPY", "theirs\n");
  ASSERT_EQ(::link(copy.c_str(), folder.Path("COPY2").c_str()), 0);
  Harness h;
  WhenShown(h, "Save in Place", [&] { WriteFile(copy, "theirs again\n"); });
  h.RunFile(path, Join({Keys("new "), SaveAsName(path, copy), {"y", "y"}}));
  EXPECT_EQ(WindowsShowing(h, "is there already."), 2) << "asked again";
  EXPECT_EQ(folder.Read("COPY"), "theirs again\n");
  EXPECT_EQ(h.Last().windows, 1);
}

// The temporary file goes in the new file's folder: a folder the editor
// cannot write does not matter to a save elsewhere.
TEST(SaveAs, TheTemporaryFileIsMadeInTheNewFilesFolder) {
  TempFolder from, to;
  const std::string path = from.Write("WIRDAT", "old\n", 0666);
  ASSERT_EQ(::chmod(from.path().c_str(), 0555), 0);
  ASSERT_EQ(::chmod(to.path().c_str(), 0777), 0);
  const std::string copy = to.Path("NEW");
  const std::string seen = velt::test::InChildAsUser([&]() -> std::string {
    Harness h;
    h.RunFile(path, Join({Keys("new "), SaveAsName(path, copy)}));
    return h.Last().video.RowText(kKeyRow);
  });
  EXPECT_TRUE(seen.starts_with(" Saved as ")) << seen;
  EXPECT_EQ(to.Read("NEW"), "new old\n");
  EXPECT_EQ(to.Names(), std::vector<std::string>{"NEW"});
  EXPECT_EQ(from.Names(), std::vector<std::string>{"WIRDAT"});
}

}  // namespace
}  // namespace velt::ed::test
