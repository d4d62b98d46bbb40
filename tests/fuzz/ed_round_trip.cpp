// libFuzzer target for ed's loader and saver: any bytes, read from a file
// and saved again unchanged, whether by a new file renamed over it or over
// its old bytes, give the same bytes, and the save leaves no other file in
// the folder.  Unchanged also covers lines that were opened
// for editing, given the ending they had, or taken out and put back, so
// the lines written from the original bytes and those of the buffer's own
// join the same way.  The first byte chooses the lines touched; the rest
// is the file.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "file_store.h"
#include "text_buffer.h"

namespace {

namespace fs = std::filesystem;
using velt::ed::TextBuffer;

void Check(bool ok) {
  if (!ok) std::abort();
}

// A folder of its own, in memory where the system has one, so that the
// saves' flushes cost nothing.
struct Scratch {
  std::string folder;
  Scratch() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : (tmp != nullptr && *tmp ? tmp : "/tmp");
    std::string pattern = base + "/ed-fuzz-XXXXXX";
    Check(::mkdtemp(pattern.data()) != nullptr);
    folder = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

std::string ReadBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t EntriesIn(const std::string& folder) {
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
  return entries;
}

// Every line whose bit is set is touched without being changed.
void TouchLines(TextBuffer& text, std::uint8_t choice) {
  for (std::size_t line = 0; line < text.LineCount(); ++line) {
    if ((choice >> (line % 8) & 1) == 0) continue;
    switch (line % 3) {
      case 0: text.Edit(line); break;
      case 1: text.SetEnding(line, text.EndingOf(line)); break;
      default: {
        const std::string kept(text.Text(line));
        const velt::ed::Ending ending = text.EndingOf(line);
        text.EraseLine(line);
        text.InsertLine(line, kept, ending);
      }
    }
  }
}

// The pieces WriteTo hands out join to the bytes, and a sink that stops
// after `stop` pieces has had a prefix of them.
void CheckPieces(const TextBuffer& text, std::string_view bytes, std::size_t stop) {
  std::string joined;
  std::size_t pieces = 0;
  const bool whole = text.WriteTo([&](std::string_view piece) {
    Check(!piece.empty());
    joined += piece;
    return ++pieces <= stop;
  });
  Check(bytes.starts_with(joined));
  Check(whole == (joined == bytes && pieces <= stop));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  if (size < 1) return 0;
  const std::uint8_t choice = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string path = scratch.folder + "/FILE";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  auto loaded = velt::ed::ReadTextFile(path);
  Check(loaded.ok() && loaded.value().existed && loaded.value().bytes.view() == bytes);

  TextBuffer text = TextBuffer::FromBytes(std::move(loaded.value().bytes));
  std::string lines;
  for (std::size_t line = 0; line < text.LineCount(); ++line)
    lines.append(text.Text(line)).append(velt::ed::EndingBytes(text.EndingOf(line)));
  const auto feeds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  Check(lines == bytes && text.LineCount() == feeds + 1);
  Check(text.Bytes() == bytes);
  TouchLines(text, choice);
  Check(text.Bytes() == bytes);
  CheckPieces(text, bytes, choice % 5);

  // Replaced whole, or written over the old bytes (which here run on past
  // the text, so that the file must end where the text ends).
  const auto plan = velt::ed::PlanSave(path);
  Check(plan.ok() && plan.value().way == velt::ed::SaveWay::Replace);
  const auto way = (choice & 0x80) != 0 ? velt::ed::SaveWay::InPlaceFolder : velt::ed::SaveWay::Replace;
  if (way == velt::ed::SaveWay::InPlaceFolder) std::ofstream(path, std::ios::binary | std::ios::app) << bytes << "tail";
  Check(!velt::ed::SaveFile(path, text, {way}, velt::ed::StateOf(path)).has_value());
  Check(ReadBack(path) == bytes && EntriesIn(scratch.folder) == 1);
  return 0;
}
