#include "shown_file.h"

#include <algorithm>
#include <new>
#include <utility>

#include "common/text/whole_file_scan.h"

namespace velt::list {

namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Where the last character of `bytes` starts, so that a character the file
// ends inside (a writer's half-written one) stands after the place.
std::size_t LastCharacterStart(std::string_view bytes) {
  for (std::size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
    if (!IsContinuation(bytes[bytes.size() - back])) return bytes.size() - back;
  }
  return bytes.size();  // no character starts there: the scan says so
}

tools::TextScan Both(tools::TextScan a, tools::TextScan b) {
  return {.ascii = a.ascii && b.ascii, .utf8 = a.utf8 && b.utf8};
}

// Less than this is scanned before the line is shown: a millisecond's work.
constexpr std::size_t kScanAtOnce = std::size_t{8} << 20;
// The pages around a line that decide its reading until the verdict.
constexpr std::size_t kAround = std::size_t{16} << 10;

// The bytes around `at`, up to `end`, cut where characters start, as the
// whole file scan cuts them: four continuation bytes in a row are never
// valid, and a cut that still falls on one says so.
std::string_view Around(std::string_view bytes, std::size_t at, std::size_t end) {
  const auto start = [&bytes](std::size_t cut) {
    for (int k = 0; k < 3 && cut > 0 && cut < bytes.size() && IsContinuation(bytes[cut]); ++k) --cut;
    return cut;
  };
  const std::size_t from = start(at > kAround ? at - kAround : 0);
  const std::size_t to = std::max(from, start(std::min(end, at + kAround)));
  return bytes.substr(from, to - from);
}

}  // namespace

tools::Encoding ShownFile::Reading() {
  if (!utf8_) return tools::Encoding::PcText;
  if (rest_) FinishRest();
  if (!reading_) {
    ScanOn();
    Decided();
  }
  return *reading_;
}

// Pages around the line that are not UTF-8 decide at once, since the whole
// file cannot be then; pages that are, only until the rest is scanned.
tools::Encoding ShownFile::ReadingOf(std::string_view line) {
  if (!utf8_ || tools::IsAscii(line)) return tools::Encoding::PcText;
  if (reading_) return *reading_;
  if (nearby_) return *nearby_;
  const std::string_view bytes = file_.bytes();
  if (bytes.size() - scanned_ <= kScanAtOnce || !scan_.utf8) return Reading();
  const auto near = static_cast<std::size_t>(line.data() - bytes.data());
  if (tools::ScanText(Around(bytes, near, std::max(scanned_, LastCharacterStart(bytes)))).utf8) {
    nearby_ = tools::Encoding::Utf8;
  } else {
    scan_.utf8 = false;
    reading_ = tools::Encoding::PcText;
  }
  return nearby_ ? *nearby_ : *reading_;
}

bool ShownFile::RestToScan() const { return nearby_ && !rest_; }

// No thread to be had, the rest is scanned now.
void ShownFile::ScanTheRest() {
  if (!RestToScan()) return;
  const std::string_view bytes = file_.bytes();
  const std::size_t from = scanned_;
  restEnd_ = std::max(scanned_, LastCharacterStart(bytes));
  rest_ = BackgroundScan::Start(bytes.substr(from, restEnd_ - from),
                                [this, from](std::size_t a, std::size_t b) { file_.Forget(from + a, from + b); });
  if (!rest_) Reading();
}

int ShownFile::VerdictFd() const { return rest_ ? rest_->fd() : -1; }

bool ShownFile::TakeVerdict() {
  if (rest_ && rest_->Done()) FinishRest();
  return std::exchange(verdictChanged_, false);
}

// Waits for the rest's scan if it is still going: the reading is then the
// rule's on the scan, with the last character on its own, as ScanOn has it.
void ShownFile::FinishRest() {
  const std::optional<tools::TextScan> rest = rest_->Result();
  rest_.reset();
  if (rest) {
    scan_ = Both(scan_, *rest);
    scanned_ = restEnd_;
    reading_ = tools::EncodingOf(Both(scan_, tools::ScanText(file_.bytes().substr(scanned_))));
  } else {
    ScanOn();  // it could not go through on threads of its own
  }
  Decided();
}

// The verdict is in: whether it differs from the reading shown until then.
void ShownFile::Decided() {
  if (nearby_) verdictChanged_ = *reading_ != *nearby_;
  nearby_.reset();
}

// The bytes not scanned yet up to the last character, each stretch's pages
// let go once read, so that a UTF-8 file of a gigabyte is never held whole;
// then the last character on its own.  Scans that are each valid UTF-8 and
// meet where a character starts make valid UTF-8 together.
void ShownFile::ScanOn() {
  const std::string_view bytes = file_.bytes();
  const std::size_t end = std::max(scanned_, LastCharacterStart(bytes));
  if (scan_.utf8 && end > scanned_) {
    const std::size_t from = scanned_;
    scan_ = Both(
        scan_, tools::ScanWholeFile(bytes.substr(from, end - from),
                                    [this, from](std::size_t a, std::size_t b) { file_.Forget(from + a, from + b); }));
    scanned_ = end;
  }
  reading_ = tools::EncodingOf(Both(scan_, tools::ScanText(bytes.substr(end))));
}

ShownFile::Change ShownFile::Refresh() {
  if (!file_.Changed()) return Change::None;
  if (rest_) FinishRest();  // it reads the mapping about to go
  checking_.reset();        // it reads the mapping that goes
  checked_.reset();
  checkEnded_ = false;
  const std::size_t before = file_.bytes().size();
  const bool cut = file_.Cut();
  status_ = file_.Remap();
  if (!cut && file_.bytes().size() > before) {
    lines_.Grow(file_.bytes());
    reading_.reset();  // read on from where the scan stopped, once asked for
    return Change::Grown;
  }
  lines_ = LineIndex(file_.bytes());
  reading_.reset();
  nearby_.reset();
  verdictChanged_ = false;  // it spoke of the file as it was
  scan_ = {};
  scanned_ = 0;
  return Change::Rewritten;
}

// The file's reading as the one rule takes it, worked out on the check's
// own thread, which may not touch what the screen's thread keeps; the
// pages read are let go as it goes.  A check that fails for want of memory
// is not tried again until the file changes.
void ShownFile::CheckRecords() {
  if (checkEnded_ || checking_ || !status_.ok()) return;
  const auto check = [this, bytes = file_.bytes(), utf8 = utf8_](const std::stop_token& stop) {
    try {
      const auto forget = [this](std::size_t from, std::size_t to) { file_.Forget(from, to); };
      const tools::Encoding reading =
          utf8 ? tools::EncodingOf(tools::ScanWholeFile(bytes, forget)) : tools::Encoding::PcText;
      const tools::RecordBytes records(bytes, tools::RecordBytes::kPieceBytes, forget);
      return tools::CheckRecords(records, reading, tools::ThreadsForRecordCheck(), stop);
    } catch (const std::bad_alloc&) {
      return std::optional<tools::RecordCheck>();
    }
  };
  if (file_.bytes().size() < kCheckedAtOnce) {
    checked_ = check(std::stop_token{});
    checkEnded_ = true;
    return;
  }
  checking_ = std::make_unique<tools::BackgroundWork<std::optional<tools::RecordCheck>>>(check);
}

const tools::RecordCheck* ShownFile::RecordsChecked() {
  if (checking_ && checking_->Done()) {
    checked_ = checking_->Take();
    checking_.reset();
    checkEnded_ = true;
  }
  return checked_ ? &*checked_ : nullptr;
}

}  // namespace velt::list
