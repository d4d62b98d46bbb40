#pragma once
// A typed character as the bytes the file keeps it as, in the file's own
// reading: so nothing typed is ever stored as another character.
#include <optional>
#include <string>

#include "common/text/text_encoding.h"

namespace velt::ed {

// The bytes for `key`, a character the keyboard delivered: in UTF-8 as
// typed; in PC text its CP437 code, or nothing when code page 437 has no
// such character.  A single byte above 0x7F (a terminal without UTF-8) is
// taken as the PC code it was on the PC.
std::optional<std::string> StoredAs(const std::string& key, tools::Encoding encoding);

// Whether the key is a character at all: one byte that is no control, or
// one character beyond ASCII in UTF-8 (a tab is the editor's to decide).
bool IsCharacterKey(const std::string& key);

}  // namespace velt::ed
