/*
 * Compares the last part of the path with the master name and the sorted names; the file itself is
 * not opened.
 */
#include "common/record_file.h"

#include <algorithm>

#include "common/path_parts.h"
#include "records/record_files.h"

namespace velt::tools {

bool IsRecordFile(std::string_view path) {
  const std::string name = NameOf(std::string(path));
  return name == kMasterFileName || std::find(kSortedFileNames.begin(), kSortedFileNames.end(), name) !=
                                        kSortedFileNames.end();
}

}  // namespace velt::tools
