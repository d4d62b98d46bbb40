// A file of records (common/record_file.h) is checked against its own
// shape (common/record_check.h) once it is shown: the status line counts
// the records that break it, and while the ruler is on they stand in a
// colour of their own.  A big file is checked on a thread of its own while
// keys are read.
#include "common/records/record_file.h"
#include "viewer.h"

namespace velt::list {

namespace {
constexpr int kLookEveryMillis = 20;  // for the check's result, while no key comes
}  // namespace

bool Viewer::Records(std::size_t fileNo) const { return tools::TakenAsRecords(files_[fileNo], tools::RecordsChosen()); }

const tools::RecordCheck* Viewer::RecordsChecked() {
  return Records(fileNo_) && shown_->ok() ? shown_->RecordsChecked() : nullptr;
}

// Before the screen is drawn: a small file is checked by then.
void Viewer::StartRecordCheck() {
  if (Records(fileNo_) && shown_->ok()) shown_->CheckRecords();
}

void Viewer::CheckWhileIdle() {
  while (shown_->CheckingRecords()) {
    if (!typedAhead_.empty() || io_.WaitInputOr(-1, kLookEveryMillis)) return;
    if (shown_->RecordsChecked() != nullptr) DrawAsItIsNow();
  }
}

}  // namespace velt::list
