#pragma once
// The editor's windows of fixed text, as tables, and the windows that say
// why a file could not be opened or saved and how a save would go.
#include <string>
#include <string_view>

#include "file_store.h"
#include "screen/text_window.h"

namespace velt::ed {

// F1: the keys, on three pages, the last of them for files of records;
// PgDn and PgUp turn them, any other key closes them.
extern const TextWindow kHelpWindow;
extern const TextWindow kMoreHelpWindow;
extern const TextWindow kRecordHelpWindow;
extern const TextWindow kFileMenuWindow;  // F3: save, quit, print, back
extern const TextWindow kQuitWindow;      // before unsaved changes are lost
// Before a save over a file that another program changed since it was read,
// or made since a new file was opened.
extern const TextWindow kChangedOnDiskWindow;
extern const TextWindow kMadeMeanwhileWindow;

// Before a save that writes `changed` records, edited since the file was
// opened, that break the file's shape.
bool OpenShapeWindow(WindowStack& windows, std::size_t changed);

// Before save as replaces the file `path` that is there already.
bool OpenReplaceWindow(WindowStack& windows, const std::string& path);

// Before a save `way` that writes over the file's own bytes: why, that a
// failure part-way would damage it, and where the old text is kept.
bool OpenInPlaceWindow(WindowStack& windows, SaveWay way, const std::string& copyName);

// Opens a failure's window: six rows from row 9, centred, as wide as
// `reason` needs from `minCols` to 76 columns (a longer reason is cut), with
// `note` below it when there is one and the any-key prompt at its foot.
bool OpenFailureWindow(WindowStack& windows, std::string_view title, const std::string& reason, std::string_view note,
                       int minCols);

}  // namespace velt::ed
