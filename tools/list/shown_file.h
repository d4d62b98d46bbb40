#pragma once
// One file of the list while it is on the screen: its mapped bytes (or the
// reason it cannot be read), the index of its lines and their reading.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "background_scan.h"
#include "common/records/record_check.h"
#include "common/text/text_encoding.h"
#include "common/workers/background_work.h"
#include "line_index.h"
#include "mapped_file.h"

namespace velt::list {

class ShownFile {
 public:
  // `utf8`: the terminal shows UTF-8, so a UTF-8 file reads as one; else
  // every file is shown byte by byte, as PC text.
  ShownFile(const std::string& path, bool utf8) : ShownFile(MappedFile::Open(path), utf8) {}
  ShownFile(const ShownFile&) = delete;
  ShownFile& operator=(const ShownFile&) = delete;

  bool ok() const { return status_.ok(); }
  // Why the file cannot be shown: "cannot be read: " and the reason.
  const Status& status() const { return status_; }
  std::string_view bytes() const { return file_.bytes(); }
  LineIndex& lines() { return lines_; }
  const LineIndex& lines() const { return lines_; }
  const MappedFile& file() const { return file_; }
  // The reading of the whole file, which the one rule takes from all of
  // its bytes; known once asked for, and kept as the file grows.
  tools::Encoding Reading();
  // The reading `line` of the file is shown in.  An ASCII line reads the
  // same either way; only a line beyond ASCII needs the file's reading:
  // so a big ASCII file is never read whole for it.  For a big file, the
  // rule is taken at once from the pages around the line; until the
  // verdict on the whole file is in, a line is shown in their reading.
  tools::Encoding ReadingOf(std::string_view line);
  // Whether a line's reading was taken from the pages around it, and the
  // rest of the file is still to be scanned; ScanTheRest scans it on
  // threads of its own, to be called once the screen is shown, since the
  // scan reads the disk too.
  bool RestToScan() const;
  void ScanTheRest();
  // Readable once the verdict on the rest of the file is in; -1 when none
  // is awaited.
  int VerdictFd() const;
  // Takes the verdict when it is in: true when the reading shown changed
  // with it (the rest of the file was not UTF-8 after all), once.
  bool TakeVerdict();

  // Counts the line feeds on towards `upTo`, a stretch at most, and lets
  // the pages read go.
  void CountFurther(std::size_t upTo) {
    const auto [from, to] = lines_.CountFurther(upTo);
    file_.Forget(from, to);
  }

  // What another program did to the file since it was last looked at.
  enum class Change { None, Grown, Rewritten };
  // Maps the file anew when another program has changed its size or cut it
  // short under the mapping.  A file that only grew keeps what was counted
  // and read of it; any other change has the lines indexed from the start.
  Change Refresh();

  // The record check of the file (common/record_check.h), for a file of
  // records: a small file is checked at once, a big one on a thread of its
  // own, which a change of the file stops.
  static constexpr std::size_t kCheckedAtOnce = std::size_t{8} << 20;  // bytes
  void CheckRecords();
  bool CheckingRecords() const { return checking_ != nullptr; }
  // The check once it is done, taking it when it has just come; null before.
  const tools::RecordCheck* RecordsChecked();

 private:
  ShownFile(Result<MappedFile> opened, bool utf8)
      : file_(opened.ok() ? std::move(opened.value()) : MappedFile()),
        status_(opened.status()),
        lines_(file_.bytes()),
        utf8_(utf8) {}
  void ScanOn();
  void FinishRest();
  void Decided();

  MappedFile file_;
  Status status_;    // when the file could not be opened, or mapped anew
  LineIndex lines_;  // refers to file_'s mapping
  bool utf8_;
  std::optional<tools::Encoding> reading_;  // once a line has needed it
  // The rule's scan of the bytes before scanned_, which starts a character.
  tools::TextScan scan_;
  std::size_t scanned_ = 0;
  // Until the verdict: the pages' reading, shown meanwhile, and the scan
  // of the rest, [scanned_, restEnd_), once it started.
  std::optional<tools::Encoding> nearby_;
  std::unique_ptr<BackgroundScan> rest_;  // before file_ goes, since it reads its mapping
  std::size_t restEnd_ = 0;
  bool verdictChanged_ = false;
  // After file_, whose mapping it reads: it is stopped first.
  std::unique_ptr<tools::BackgroundWork<std::optional<tools::RecordCheck>>> checking_;
  std::optional<tools::RecordCheck> checked_;
  bool checkEnded_ = false;  // checked_ is what the check of the file as mapped gave
};

}  // namespace velt::list
