#pragma once
// The files whose lines are records: the master file and its five sorted
// copies, by the names they always have in the current folder.
#include <array>
#include <string_view>

namespace velt {

inline constexpr std::string_view kMasterFileName = "WIRDAT";
// In the order of the family: by user, network, department, cable, port.
inline constexpr std::array<std::string_view, 5> kSortedFileNames{"WIRDAT-U", "WIRDAT-N", "WIRDAT-D", "WIRDAT-C",
                                                                  "WIRDAT-P"};

}  // namespace velt
