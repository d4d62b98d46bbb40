#pragma once
// Every command line VELT hands to the command processor.  They are written
// out whole rather than composed, so that each reads exactly as it is run;
// members are in the family's order U, N, D, C, P.
#include <array>
#include <initializer_list>
#include <string_view>

#include "filemaint/file_family.h"

namespace velt {

// Members 1 to 3 name the sorter with its extension, members 4 and 5 without.
inline constexpr std::array<std::string_view, 5> kSortLines{
    "SORTF.COM WIRDAT WIRDAT-U /+1,24", "SORTF.COM WIRDAT WIRDAT-N /+26,36", "SORTF.COM WIRDAT WIRDAT-D /+68,78",
    "SORTF WIRDAT WIRDAT-C /+50,53",    "SORTF WIRDAT WIRDAT-P /+56,58",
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

namespace detail {
// True when `line` is `words` joined by single blanks.
constexpr bool Reads(std::string_view line, std::initializer_list<std::string_view> words) {
  bool first = true;
  for (std::string_view word : words) {
    if (!first) {
      if (!line.starts_with(' ')) return false;
      line.remove_prefix(1);
    }
    first = false;
    if (!line.starts_with(word)) return false;
    line.remove_prefix(word.size());
  }
  return line.empty();
}

constexpr bool LinesFitTheFamily() {
  for (int m = 1; m <= kFamilySize; ++m) {
    const FamilyMember& f = kFamily[static_cast<std::size_t>(m - 1)];
    const auto i = static_cast<std::size_t>(m - 1);
    const std::string_view sorter = m <= 3 ? "SORTF.COM" : "SORTF";
    if (!Reads(kSortLines[i], {sorter, kMasterFileName, f.file, f.keySwitch})) return false;
    if (!Reads(kCloneLines[i], {"COPY", f.file, kMasterFileName})) return false;
    if (!Reads(kPrintLines[i], {"PRINT", f.file})) return false;
    if (f.choiceItem.size() != 9 || f.choiceItem[1] != f.key) return false;
    if (f.listLine.size() != 23 || !f.listLine.ends_with(f.file)) return false;
  }
  return Reads(kEditLine, {"ED.COM", kMasterFileName});
}
}  // namespace detail

static_assert(detail::LinesFitTheFamily(), "a command line or list line does not fit its family member");

}  // namespace velt
