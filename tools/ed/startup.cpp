#include "startup.h"

#include <new>

#include "editor_windows.h"
#include "file_store.h"

namespace velt::ed {

namespace {

// The editor runs on a screen of its own; VELT redraws at once when it
// ends, so the reason must stand until a key is pressed.
void ShowOpenFailure(tools::ScreenSession& screen, const std::string& path, const Status& failure) {
  screen.video.QFILL(1, 1, kScreenRows, kScreenCols, ' ', kTextAttr);
  OpenFailureWindow(screen.windows, " Editor ", "Cannot edit " + path + ": " + failure.Text(), {}, 40);
  screen.WaitKey();
  if (screen.windows.Count() > 0) screen.windows.RemoveWindow();
}

Result<Document> Load(const std::string& path) {
  Result<LoadedFile> loaded = ReadTextFile(path);
  if (!loaded.ok()) return loaded.status();
  Document doc;
  try {
    doc.text = TextBuffer::FromBytes(std::move(loaded.value().bytes));
  } catch (const std::bad_alloc&) {
    return Status::Failed("not enough memory to hold it", 0);
  }
  doc.path = path;
  doc.existed = loaded.value().existed;
  return doc;
}

}  // namespace

Status RunEditor(EditorIo io, const std::string& path) {
  Result<Document> doc = Load(path);
  if (!doc.ok()) {
    ShowOpenFailure(io.screen, path, doc.status());
    return doc.status();
  }
  Editor editor(io, doc.value());
  editor.Run();
  return {};
}

}  // namespace velt::ed
