#pragma once
// The editor's windows of fixed text, as tables, and the window that says
// why a file could not be opened or saved.
#include <string>
#include <string_view>

#include "screen/text_window.h"

namespace velt::ed {

extern const TextWindow kHelpWindow;      // F1: the keys; any key closes it
extern const TextWindow kFileMenuWindow;  // F3: save, quit, print, back
extern const TextWindow kQuitWindow;      // before unsaved changes are lost

// Opens a failure's window: six rows from row 9, centred, as wide as
// `reason` needs from `minCols` to 76 columns (a longer reason is cut), with
// `note` below it when there is one and the any-key prompt at its foot.
bool OpenFailureWindow(WindowStack& windows, std::string_view title, const std::string& reason,
                       std::string_view note, int minCols);

}  // namespace velt::ed
