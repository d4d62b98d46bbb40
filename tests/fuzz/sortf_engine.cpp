// libFuzzer target for sortf's engine: on any bytes, with any key and
// thread count, the output is exactly what the tests' plain reference sort
// gives (the input's lines, each with its bytes and ending, in ascending
// order of the key, equal keys in input order), and the sink hears of the
// output's size before its bytes, which cover it once.  A file that reads
// as UTF-8 is sorted so, its columns characters: the engine finds the
// reading as sortf does.  The
// first two bytes choose the key and the threads; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/text_encoding.h"
#include "line_sort.h"
#include "reference_sort.h"

namespace {

using velt::sortf::KeySpec;

void Check(bool ok) {
  if (!ok) std::abort();
}

// Keeps the bytes and checks that every offset is written once, inside the
// size prepared.
class CheckingSink : public velt::sortf::OutputSink {
 public:
  velt::Status prepare(std::uint64_t total_bytes) override {
    Check(!prepared_);
    prepared_ = true;
    bytes_.assign(total_bytes, '\0');
    written_.assign(total_bytes, false);
    return {};
  }
  velt::Status WriteAt(std::uint64_t offset, const char* bytes, std::size_t count) override {
    Check(prepared_ && offset <= bytes_.size() && count <= bytes_.size() - offset);
    for (std::size_t i = 0; i < count; ++i) {
      Check(!written_[offset + i]);
      written_[offset + i] = true;
    }
    std::memcpy(bytes_.data() + offset, bytes, count);
    return {};
  }
  bool Whole() const {
    for (bool written : written_)
      if (!written) return false;
    return prepared_;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  bool prepared_ = false;
  std::string bytes_;
  std::vector<bool> written_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // Widths up to 64 reach every record size the engine has, and beyond.
  KeySpec key;
  key.first = 1 + data[0] % 12;
  key.last = (data[1] & 0x80) != 0 ? 0 : key.first + (data[1] & 0x3F);
  key.fold = (data[1] & 0x40) == 0;
  const unsigned threads = 1 + data[0] / 64;
  const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
  const bool utf8 = velt::tools::EncodingOf(input) == velt::tools::Encoding::Utf8;

  CheckingSink sink;
  const auto outcome = velt::sortf::SortLinesInItsReading(input, key, threads, sink);
  Check(outcome.written.ok() && sink.Whole());
  Check(outcome.records == velt::test::SplitReferenceLines(input).size());
  Check(sink.bytes() == velt::test::ReferenceSort(input, key.first, key.last, key.fold, utf8));
  return 0;
}
