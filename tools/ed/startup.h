#pragma once
// From a file name to an editing session: the file is read, and a file
// that cannot be read is reported on the screen rather than edited.
#include <string>
#include <string_view>

#include "base/status.h"
#include "common/records/record_file.h"
#include "common/text/text_encoding.h"
#include "editor.h"

namespace velt::ed {

// Edits the file until the user leaves; fails, with the reason, when the
// file could not be opened.  A session ended from outside (EndedFromOutside)
// with unsaved changes puts the text in NAME.save first, and the exception
// passed on names where it went; so does one left at the notice of a
// terminal too small (LeftAtNotice).  With `viewOnly` the file is only looked
// at: no key changes it, nothing is written, and it must exist.  Whether
// it is taken as records is the name's and `records`'s to say.
Status RunEditor(EditorIo io, const std::string& path, bool viewOnly = false,
                 tools::RecordsChoice records = tools::RecordsChoice::ByName);

// How the file's bytes are edited, by the one rule of tools/common, where
// the terminal shows UTF-8 (`utf8`): a UTF-8 file as UTF-8; an ASCII one,
// or a new one, reads the same either way and is taken as UTF-8, so that
// what is typed into it is stored as typed.  Elsewhere, and for PC text,
// one byte a character, as ever.
tools::Encoding EditingEncoding(std::string_view bytes, bool utf8);

}  // namespace velt::ed
