#include "startup.h"

#include <new>

#include "file_store.h"

namespace velt::ed {

namespace {

// The editor runs on a screen of its own; VELT redraws at once when it
// ends, so the reason must stand until a key is pressed.
void ShowOpenFailure(EditorIo& io, const std::string& path, const std::string& error) {
  io.video.QFILL(1, 1, kScreenRows, kScreenCols, ' ', kTextAttr);
  const std::string line = "Cannot edit " + path + ": " + error;
  const int cols = std::clamp(static_cast<int>(line.size()) + 6, 40, 76);
  if (io.windows.OpenWindow(9, (kScreenCols - cols) / 2 + 1, 6, cols, kErrorAttr, Border::Single, Shadow::Left, Explode::Yes)) {
    io.windows.TitleWindow(TitleAt::TopCentre, " Editor ");
    io.windows.PrintWindow(2, 3, line.substr(0, static_cast<std::size_t>(cols) - 5));
    io.windows.PrintWindow(5, 2, " Press any key to continue. ");
  }
  io.video.Show();
  io.keyboard.ReadKey();
  if (io.windows.Count() > 0) io.windows.RemoveWindow();
}

}  // namespace

int RunEditor(EditorIo io, const std::string& path, std::string& error) {
  LoadResult loaded = ReadTextFile(path);
  Document doc;
  try {
    if (loaded.ok) doc.text = TextBuffer::FromBytes(std::move(loaded.bytes));
  } catch (const std::bad_alloc&) {
    loaded.ok = false;
    loaded.error = "not enough memory to hold it";
  }
  if (!loaded.ok) {
    error = loaded.error;
    ShowOpenFailure(io, path, error);
    return 1;
  }
  doc.path = path;
  doc.existed = loaded.existed;
  Editor editor(io, doc);
  editor.Run();
  return 0;
}

}  // namespace velt::ed
