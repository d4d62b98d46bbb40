#pragma once
// Every command line VELT hands to the command processor.  They are written
// out whole rather than composed, so that each reads exactly as it is run;
// members are in the family's order U, N, D, C, P.
#include <array>
#include <string_view>

namespace velt {

// Members 1 to 3 name the sorter with its extension, members 4 and 5 without.
inline constexpr std::array<std::string_view, 5> kSortLines{
    "SORTF.COM WIRDAT WIRDAT-U /+1,24", "SORTF.COM WIRDAT WIRDAT-N /+26,36",
    "SORTF.COM WIRDAT WIRDAT-D /+68,78", "SORTF WIRDAT WIRDAT-C /+50,53",
    "SORTF WIRDAT WIRDAT-P /+56,58",
};

inline constexpr std::array<std::string_view, 5> kCloneLines{
    "COPY WIRDAT-U WIRDAT", "COPY WIRDAT-N WIRDAT", "COPY WIRDAT-D WIRDAT",
    "COPY WIRDAT-C WIRDAT", "COPY WIRDAT-P WIRDAT",
};

inline constexpr std::array<std::string_view, 5> kPrintLines{
    "PRINT WIRDAT-U", "PRINT WIRDAT-N", "PRINT WIRDAT-D", "PRINT WIRDAT-C", "PRINT WIRDAT-P",
};

inline constexpr std::string_view kSortDirectoryLine = "S.COM";
inline constexpr std::string_view kListDirectoryLine = "DIR WIRDAT*";
inline constexpr std::string_view kDisplayLine = "LIST.COM WIRDAT*";
inline constexpr std::string_view kEditLine = "ED.COM WIRDAT";

}  // namespace velt
