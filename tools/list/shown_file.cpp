#include "shown_file.h"

#include <algorithm>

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

tools::TextScan Both(tools::TextScan a, tools::TextScan b) { return {.ascii = a.ascii && b.ascii, .utf8 = a.utf8 && b.utf8}; }

}  // namespace

tools::Encoding ShownFile::Reading() {
  if (!utf8_) return tools::Encoding::PcText;
  if (!reading_) ScanOn();
  return *reading_;
}

tools::Encoding ShownFile::ReadingOf(std::string_view line) {
  if (!utf8_ || tools::IsAscii(line)) return tools::Encoding::PcText;
  return Reading();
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
    scan_ = Both(scan_, tools::ScanWholeFile(bytes.substr(from, end - from), [this, from](std::size_t a, std::size_t b) {
                   file_.Forget(from + a, from + b);
                 }));
    scanned_ = end;
  }
  reading_ = tools::EncodingOf(Both(scan_, tools::ScanText(bytes.substr(end))));
}

ShownFile::Change ShownFile::Refresh() {
  if (!file_.Changed()) return Change::kNone;
  const std::size_t before = file_.bytes().size();
  const bool cut = file_.Cut();
  file_.Remap();
  if (!cut && file_.bytes().size() > before) {
    lines_.Grow(file_.bytes());
    reading_.reset();  // read on from where the scan stopped, once asked for
    return Change::kGrown;
  }
  lines_ = LineIndex(file_.bytes());
  reading_.reset();
  scan_ = {};
  scanned_ = 0;
  return Change::kRewritten;
}

}  // namespace velt::list
