#pragma once
// The master file WIRDAT and its five sorted copies, in the fixed order in
// which every screen lists them and Auto-Sort writes them.
#include <array>
#include <string_view>

#include "menu/context.h"
#include "records/record_files.h"
#include "records/record_layout.h"

namespace velt {

struct FamilyMember {
  char key;                     // hot letter in the choice bar
  std::string_view choiceItem;  // the choice-bar item, 9 characters
  std::string_view file;        // from the records layer, which list and ed know the files by
  std::string_view keySwitch;   // handed to SORTF unchanged
  RecordField field;            // the record field the switch sorts on
  std::string_view orderText;   // second line of the member confirmation window
  std::string_view listLine;    // line of the sorted-file list
  int confirmWidth;             // width of the member confirmation window
};

inline constexpr int kFamilySize = 5;

inline constexpr std::array<FamilyMember, kFamilySize> kFamily{{
    {'U', " User    ", kSortedFileNames[0], "/+1,24", kUserField,
     "The file will be in ascending order of USER's names.", "User Names  =  WIRDAT-U", 59},
    {'N', " Net     ", kSortedFileNames[1], "/+26,36", kNetworkField,
     "The file will be in ascending alpha order of NET names.", "NETworks    =  WIRDAT-N", 60},
    {'D', " Dept    ", kSortedFileNames[2], "/+68,78", kDepartmentField,
     "The file will be in ascending alpha order of DEPT names.", "Departments =  WIRDAT-D", 61},
    {'C', " Cable   ", kSortedFileNames[3], "/+50,53", kCableField,
     "The file will be in ascending order of CABLE numbers.", "Cables      =  WIRDAT-C", 59},
    {'P', " Port    ", kSortedFileNames[4], "/+56,58", kPortField,
     "The file will be in ascending order of PORT numbers.", "Ports       =  WIRDAT-P", 59},
}};

// Each switch sorts on exactly its field's columns, so that the layout and
// the sorted files cannot drift apart.
constexpr bool SwitchesNameTheirFields() {
  for (const FamilyMember& m : kFamily)
    if (!SwitchNamesField(m.keySwitch, m.field)) return false;
  return true;
}
static_assert(SwitchesNameTheirFields(), "a sort switch does not name its record field's columns");

// Member 1..5 of the family.
inline const FamilyMember& Member(int m) { return kFamily[static_cast<std::size_t>(m - 1)]; }

// The five list lines into the top window, rows 5 to 9 at column 14.
void ListSortedFiles(Velt& v);

}  // namespace velt
