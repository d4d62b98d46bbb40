#pragma once
// Pasted text in the characters that typing it delivers: a paste comes as
// the terminal's bytes, a typed key as the PC's character (keys.h), and a
// program that takes a paste as typed text needs the two to agree.
#include <string>
#include <string_view>

#include "keyboard/key_decoder.h"

namespace velt {

// With `utf8` (the terminal sends UTF-8), each UTF-8 character becomes what
// a typed one is in `form`: its CP437 code, or nothing when the PC had
// none; or itself.  A malformed or cut-off character is nothing; every
// other byte, control bytes included, stays as it is, for the reader to
// make sense of.
std::string TypedCharacters(std::string_view pasted, bool utf8, KeyText form = KeyText::PcCodes);

}  // namespace velt
