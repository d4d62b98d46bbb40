#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/screen/screen_session.h"
#include "common/text/text_encoding.h"

namespace velt::list {

inline constexpr std::size_t kMaxFindLength = 60;  // cells
inline constexpr std::string_view kFindLabel = " Find: ";
inline constexpr std::string_view kFindBackwardLabel = " Find backwards: ";

// Asks for a string on the bottom row after `label`, offering `last`:
// Enter takes it, a typed character starts afresh, Backspace takes one
// back.  Nothing for ESC or an empty string.  The string is kept as the
// keyboard gives it: in UTF-8 on a terminal that sends it (`typed`), else
// as PC codes.
std::optional<std::string> AskFindString(tools::ScreenSession& io, std::string_view label, const std::string& last,
                                         tools::Encoding typed);

}  // namespace velt::list
