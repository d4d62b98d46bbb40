// A text of megabytes is saved with its unedited stretches copied from the
// file it was read from: the file saved holds exactly the text on the
// screen, whatever another program did to the file read meanwhile, and
// however the save goes (renamed over, or written over its own bytes).
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <variant>

#include "ed_harness.h"
#include "file_store.h"

namespace velt::ed::test {
namespace {

// Records that differ line by line, so that a stretch copied from the wrong
// place shows; 3 MiB, far more than one piece of the save's writes.
std::string BigText() {
  std::string text;
  char line[96];
  for (int i = 0; text.size() < (std::size_t{3} << 20); ++i) {
    std::snprintf(line, sizeof line, "%-24s %-11s %8d\n", ("USER" + std::to_string(i) + ", NAME").c_str(),
                  "ETHERNET-01", i);
    text += line;
  }
  return text;
}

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

// Bytes written over the file's own, its size and times then set back as
// they were; only the status change time tells.
void RewriteInPlaceTimesPutBack(const std::string& path, const std::string& bytes) {
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  out << bytes;
  out.close();
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct Meanwhile {
  const char* name;
  std::function<void(const std::string& path, const std::string& text)> change;  // nothing, or another program's
  Script answer;                                                                 // to the question about that change
};

void PrintTo(const Meanwhile& c, std::ostream* os) { *os << c.name; }

class SavedFromTheFileRead : public ::testing::TestWithParam<Meanwhile> {};

TEST_P(SavedFromTheFileRead, HoldsExactlyTheText) {
  const Meanwhile& c = GetParam();
  TempFolder folder;
  const std::string path = folder.Path("notes");  // a text, not a file of records, however its lines look
  const std::string text = BigText();
  WriteFile(path, text);
  Harness h;
  if (c.change) ChangeBeforeTheSave(h, [&] { c.change(path, text); });
  ASSERT_TRUE(h.RunFile(path, Join({Keys("ed "), kSave, c.answer})));
  const std::string saved = ReadFile(path);
  ASSERT_EQ(saved.size(), text.size() + 3);
  EXPECT_TRUE(saved == "ed " + text) << "the first byte that differs: "
                                     << std::mismatch(saved.begin() + 3, saved.end(), text.begin()).first -
                                            saved.begin();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"notes"});
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, SavedFromTheFileRead,
    ::testing::Values(Meanwhile{"Nothing", nullptr, {}},
                      // The file read stays open: its bytes are still those read.
                      Meanwhile{"ReplacedByRename",
                                [](const std::string& path, const std::string& text) {
                                  WriteFile(path + ".new", std::string(text.size(), 'x'));
                                  ASSERT_EQ(::rename((path + ".new").c_str(), path.c_str()), 0);
                                },
                                {"Y"}},
                      // The file read holds other bytes now: none of them are copied.
                      Meanwhile{"RewrittenInPlace",
                                [](const std::string& path, const std::string& text) {
                                  WriteFile(path, std::string(text.size(), 'x'));
                                },
                                {"Y"}},
                      Meanwhile{"RewrittenInPlaceTimesPutBack",
                                [](const std::string& path, const std::string& text) {
                                  RewriteInPlaceTimesPutBack(path, std::string(text.size() / 2, 'x'));
                                },
                                {"Y"}},
                      Meanwhile{"CutShort",
                                [](const std::string& path, const std::string& text) {
                                  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(text.size() / 3)), 0);
                                },
                                {"Y"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Written over its own bytes, the file read is where the text goes: it is
// never copied into itself, with each unedited byte now three further on.
TEST(SaveFromTheFileRead, InPlaceTheTextComesFromMemory) {
  for (const SaveWay way : {SaveWay::InPlaceFolder, SaveWay::InPlaceLinked}) {
    SCOPED_TRACE(static_cast<int>(way));
    TempFolder folder;
    const std::string path = folder.Path("WIRDAT");
    const std::string text = BigText();
    WriteFile(path, text);
    Result<LoadedFile> loaded = ReadTextFile(path);
    ASSERT_TRUE(loaded.ok()) << loaded.status().Text();
    TextBuffer buffer = TextBuffer::FromBytes(std::move(loaded.value().bytes));
    buffer.Edit(0).insert(0, "ed ");
    const SavePlan plan{way, way == SaveWay::InPlaceLinked ? folder.Path("WIRDAT.bak") : ""};
    const std::optional<SaveFailure> failed = SaveFile(path, buffer, plan, StateOf(path));
    ASSERT_FALSE(failed.has_value()) << failed->reason;
    EXPECT_TRUE(ReadFile(path) == "ed " + text);
    if (way == SaveWay::InPlaceLinked) {
      EXPECT_TRUE(ReadFile(folder.Path("WIRDAT.bak")) == text);
    }
  }
}

}  // namespace
}  // namespace velt::ed::test
