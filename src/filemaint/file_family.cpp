/*
 * Prints the family's list lines, member 1 on row 5.
 */
#include "filemaint/file_family.h"

namespace velt {

void ListSortedFiles(Velt& v) {
  for (int k = 1; k <= kFamilySize; ++k) v.windows.PrintWindow(4 + k, 14, Member(k).listLine);
}

}  // namespace velt
