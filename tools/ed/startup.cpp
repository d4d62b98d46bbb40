#include "startup.h"

#include <unistd.h>

#include <new>

#include "common/files/atomic_file.h"
#include "common/files/path_parts.h"
#include "common/text/whole_file_scan.h"
#include "editor_windows.h"
#include "emergency_copy.h"
#include "file_store.h"
#include "terminal/console.h"

namespace velt::ed {

namespace {

// The editor runs on a screen of its own; VELT redraws at once when it
// ends, so the reason must stand until a key is pressed.
void ShowOpenFailure(tools::ScreenSession& screen, const std::string& path, const Status& failure, bool viewOnly) {
  screen.video.QFILL(1, 1, kScreenRows, kScreenCols, ' ', kTextAttr);
  const std::string what = viewOnly ? "Cannot view " : "Cannot edit ";
  OpenFailureWindow(screen.windows, " Editor ", what + path + ": " + failure.Text(), {}, 40);
  screen.WaitKey();
  if (screen.windows.Count() > 0) screen.windows.RemoveWindow();
}

// The room for the file's bytes may fail as well as its line table.
// A file to be viewed must be there: a new one would have nothing to show.
Result<Document> Load(const std::string& path, bool utf8, bool viewOnly, tools::RecordsChoice records) try {
  Result<LoadedFile> loaded = ReadTextFile(path);
  if (!loaded.ok()) return loaded.status();
  if (viewOnly && !loaded.value().existed) return Status::Failed("there is no such file", 0);
  Document doc;
  doc.encoding = EditingEncoding(loaded.value().bytes.view(), utf8);
  doc.text = TextBuffer::FromBytes(std::move(loaded.value().bytes));
  doc.path = path;
  doc.existed = loaded.value().existed;
  doc.disk = loaded.value().state;
  doc.viewOnly = viewOnly;
  doc.records = tools::TakenAsRecords(path, records);
  return doc;
} catch (const std::bad_alloc&) {
  return Status::Failed("not enough memory to hold it", 0);
}

// What a save that was killed part-way left beside the file goes first.
void RemoveWhatKilledSavesLeft(const std::string& path) {
  const Result<std::string> target = tools::FileReplacedBy(path);
  tools::RemoveStaleTemporaries(target.ok() ? target.value() : path);
}

// Text kept from an earlier session that was cut off is said once.
void NoteEmergencyCopy(Editor& editor, const std::string& path) {
  const std::string copy = EmergencyCopyOf(path);
  if (::access(copy.c_str(), F_OK) == 0)
    editor.Say("There is a " + tools::NameOf(copy) + " beside it: text kept from an edit that was cut off", false);
}

// The text that would be lost, put in a file of its own before the session
// goes on ending as it was told to; the words say where, for its last line.
std::string KeepUnsavedText(const Document& doc, const EditorIo& io) {
  const mode_t mode = doc.disk.exists ? doc.disk.mode : 0600;
  const Result<std::string> copy =
      SaveEmergencyCopy(doc.path, doc.text, mode, {io.homeFolder, io.userHomeFolder, io.tempFolder});
  return copy.ok() ? "the unsaved text is in " + copy.value()
                   : "the unsaved text could not be saved: " + copy.status().Text();
}

}  // namespace

tools::Encoding EditingEncoding(std::string_view bytes, bool utf8) {
  if (!utf8) return tools::Encoding::PcText;
  const tools::TextScan scan = tools::ScanWholeFile(bytes);
  return tools::EncodingOf(scan) == tools::Encoding::Utf8 || scan.ascii ? tools::Encoding::Utf8
                                                                        : tools::Encoding::PcText;
}

// Viewing writes nothing, so it leaves what killed saves left for the next edit.
Status RunEditor(EditorIo io, const std::string& path, bool viewOnly, tools::RecordsChoice records) {
  // The cursor stands in the text: a window over it (F3's menu, F1's help,
  // a question) is no place for it.
  io.screen.windows.HideCursorUnderWindows();
  if (!viewOnly) RemoveWhatKilledSavesLeft(path);
  Result<Document> doc = Load(path, io.screen.utf8, viewOnly, records);
  if (!doc.ok()) {
    ShowOpenFailure(io.screen, path, doc.status(), viewOnly);
    return doc.status();
  }
  Editor editor(io, doc.value());
  NoteEmergencyCopy(editor, path);
  try {
    editor.Run();
  } catch (const EndedFromOutside& end) {
    if (!doc.value().changed) throw;
    throw EndedFromOutside(end.signal, std::string(end.what()) + "; " + KeepUnsavedText(doc.value(), io));
  } catch (const LeftAtNotice&) {
    // Q at the notice of a terminal too small asks nothing, so the changes
    // are kept aside rather than lost.
    if (!doc.value().changed) throw;
    throw LeftAtNotice("left unsaved at the notice of a small terminal; " + KeepUnsavedText(doc.value(), io));
  }
  return {};
}

}  // namespace velt::ed
