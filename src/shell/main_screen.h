#pragma once
#include <string_view>

#include "menu/entry.h"

namespace velt {

inline constexpr std::string_view kMainTitle = " VELT v1.25 Wiring Staff ";
inline constexpr std::string_view kBannerLine = "Zentrovalisk File Maintenance Utility";
inline constexpr std::string_view kNoticeLine = "Network wiring records, kept exact";
inline constexpr std::string_view kHintLine = "Press F1 for HELP, ESC to abort sub-levels.";

// Clears the screen, opens the main window and enters the main bar with
// Options selected.  Every command comes back here after an outside program.
Entry BuildMainScreen(Velt& v);

}  // namespace velt
