#pragma once
// The record check of the file being edited (common/record_check.h).  A
// small text is checked at once; a big one in the background, on a copy of
// its line table (its unedited lines read from the bytes as opened), so
// that typing never waits for it: the editor polls for the result.  The
// check of the file as opened also keeps which of its records broke the
// shape, so that a save asks only about the records changed since.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/records/record_check.h"
#include "text_buffer.h"

namespace velt::ed {

class RecordWatch {
 public:
  // A text of fewer records is checked at once: it takes a few milliseconds.
  static constexpr std::size_t kAtOnceRecords = 100'000;

  RecordWatch();
  ~RecordWatch();  // a check that still runs is stopped
  RecordWatch(const RecordWatch&) = delete;
  RecordWatch& operator=(const RecordWatch&) = delete;

  // Checks the text as it stands.  The first check is of the file as
  // opened and runs to its end; a later one that still runs when another
  // is asked for is dropped.
  void Check(const TextBuffer& text, tools::Encoding encoding);
  // The same, but waits for the result: for a save.
  void CheckNow(const TextBuffer& text, tools::Encoding encoding);
  bool Running() const { return running_ != nullptr; }
  // Takes the result of a background check that has finished; true when
  // one had.
  bool Poll();
  // Waits for a background check to finish and takes its result.
  void Finish();

  // The last check taken, or null; and whether it is of the text as it
  // stands now.
  const tools::RecordCheck* Last() const { return last_ ? &*last_ : nullptr; }
  bool IsCurrent(const TextBuffer& text) const { return last_ && lastVersion_ == text.Version(); }
  // The records of the last check that break the shape and are not as the
  // file had them when it was opened: edited or put in since, and not
  // with the text of a record that broke it then.
  const std::vector<std::size_t>& ChangedBreaking() const { return changedBreaking_; }

  struct Outcome;  // of one check

 private:
  struct Run;
  void Take(Outcome outcome);

  std::unique_ptr<Run> running_;
  std::optional<tools::RecordCheck> last_;
  std::size_t lastVersion_ = 0;
  std::vector<std::size_t> changedBreaking_;
  // The texts (by their hashes, in order) of the records that broke the
  // shape in the file as opened; shared with a check that runs.
  std::shared_ptr<const std::vector<std::uint64_t>> openBreaking_;
};

}  // namespace velt::ed
