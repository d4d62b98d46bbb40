#pragma once
// Whether a file's lines are the master file's records, so that list and
// ed show them with the fields' names and columns, step and edit by field
// and check them: the one place that decides, by the file's name or as the
// command line says.
#include <string_view>

#include "base/command_options.h"

namespace velt::tools {

// True for the master file and its sorted copies (WIRDAT, WIRDAT-U ...
// WIRDAT-P), in any folder.
bool IsRecordFile(std::string_view path);

// What --records and --no-records said; the last of them counts.
enum class RecordsChoice { ByName, Always, Never };

// Whether the file at `path` is taken as records.
inline bool TakenAsRecords(std::string_view path, RecordsChoice choice) {
  return choice == RecordsChoice::Always || (choice == RecordsChoice::ByName && IsRecordFile(path));
}

// The choice of this run's command line: set once, before the program's
// body runs.
RecordsChoice RecordsChosen();
void ChooseRecords();
void ChooseNoRecords();

inline constexpr ProgramOption kRecordsOption{"--records", "", "take every file as records of the master file's layout",
                                              &ChooseRecords};
inline constexpr ProgramOption kNoRecordsOption{"--no-records", "", "take no file as records, not even WIRDAT",
                                                &ChooseNoRecords};

}  // namespace velt::tools
