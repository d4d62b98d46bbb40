#pragma once
#include <optional>
#include <string>

#include "common/screen/screen_session.h"

namespace velt::list {

inline constexpr std::size_t kMaxFindLength = 60;

// Asks for a string on the bottom row, offering `last`: Enter takes it, a
// typed character starts afresh, Backspace takes one back.  Nothing for ESC
// or an empty string.
std::optional<std::string> AskFindString(tools::ScreenSession& io, const std::string& last);

}  // namespace velt::list
