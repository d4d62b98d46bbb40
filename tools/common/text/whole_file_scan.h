#pragma once
// The one rule's scan of a whole file, for files of hundreds of megabytes:
// in stretches cut where characters start, on several threads. Valid
// UTF-8 cut where characters start is valid in every stretch, and
// stretches that are each valid make valid UTF-8 together, so the stretches
// decide as the whole would.
#include <cstddef>
#include <functional>
#include <string_view>

#include "common/text/text_encoding.h"

namespace velt::tools {

// After each stretch is scanned, `scanned(from, to)` is called, from the
// thread that scanned it (so that its pages can be let go). A stretch that
// is not valid UTF-8 ends the scan.
TextScan ScanInStretches(std::string_view bytes, std::size_t stretch, unsigned threads,
                         const std::function<void(std::size_t, std::size_t)>& scanned);

// The same in stretches of 4 MiB on the threads a big file is worth.
TextScan ScanWholeFile(
    std::string_view bytes,
    const std::function<void(std::size_t, std::size_t)>& scanned = [](std::size_t, std::size_t) {});

}  // namespace velt::tools
