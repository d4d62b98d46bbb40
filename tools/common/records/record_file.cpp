/*
 * Compares a path's file name exactly with the master file's name and those of its sorted copies,
 * and keeps the run's choice in one variable that each option's handler overwrites.
 */
#include "common/records/record_file.h"

#include <algorithm>
#include <string>

#include "common/files/path_parts.h"
#include "records/record_files.h"

namespace velt::tools {

namespace {
RecordsChoice chosen = RecordsChoice::ByName;
}  // namespace

bool IsRecordFile(std::string_view path) {
  const std::string name = NameOf(std::string(path));
  return name == kMasterFileName ||
         std::find(kSortedFileNames.begin(), kSortedFileNames.end(), name) != kSortedFileNames.end();
}

RecordsChoice RecordsChosen() { return chosen; }
void ChooseRecords() { chosen = RecordsChoice::Always; }
void ChooseNoRecords() { chosen = RecordsChoice::Never; }

}  // namespace velt::tools
