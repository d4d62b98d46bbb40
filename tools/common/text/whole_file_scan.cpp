#include "common/text/whole_file_scan.h"

#include <algorithm>
#include <atomic>

#include "common/workers/worker_pool.h"

namespace velt::tools {

namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Where stretch k starts: at k * stretch, or up to three bytes before it
// where a character starts there. Four continuation bytes in a row are
// never valid, and the stretch that then starts with one says so.
std::size_t StretchStart(std::string_view bytes, std::size_t stretch, std::size_t k) {
  const std::size_t at = std::min(bytes.size(), k * stretch);
  if (at == 0 || at == bytes.size()) return at;
  for (std::size_t back = 0; back <= 3 && back <= at; ++back) {
    if (!IsContinuation(bytes[at - back])) return at - back;
  }
  return at;
}

}  // namespace

TextScan ScanInStretches(std::string_view bytes, std::size_t stretch, unsigned threads,
                         const std::function<void(std::size_t, std::size_t)>& scanned) {
  stretch = std::max<std::size_t>(stretch, 1);
  std::atomic<bool> ascii{true};
  std::atomic<bool> utf8{true};
  SideBySide((bytes.size() + stretch - 1) / stretch, threads, [&](std::size_t k) {
    if (!utf8) return;
    const std::size_t from = StretchStart(bytes, stretch, k);
    const std::size_t to = StretchStart(bytes, stretch, k + 1);
    const TextScan part = ScanText(bytes.substr(from, to - from));
    if (!part.ascii) ascii = false;
    if (!part.utf8) utf8 = false;
    scanned(from, to);
  });
  return {.ascii = ascii, .utf8 = utf8};
}

TextScan ScanWholeFile(std::string_view bytes, const std::function<void(std::size_t, std::size_t)>& scanned) {
  constexpr std::size_t kStretch = std::size_t{4} << 20;
  return ScanInStretches(bytes, kStretch, ThreadsForBigFiles(), scanned);
}

}  // namespace velt::tools
