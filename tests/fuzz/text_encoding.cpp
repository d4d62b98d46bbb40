// The encoding rule and the characters of a line, on any bytes: the scan
// agrees with a decoder written from the definition of UTF-8 (the shortest
// form only, no surrogate, nothing past U+10FFFF, no sequence cut off); in
// either reading the characters cover the line once, in order, and the
// columns, the column of every byte and the place of every column agree
// with them; a well-formed sequence encodes back to its bytes; and a text
// is found, without regard to case, where it stands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "common/text/case_fold.h"
#include "common/text/text_characters.h"
#include "common/text/text_encoding.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The length of the well-formed sequence at `at`, or 0, by decoding first
// and judging the value after.
std::size_t ReferenceLength(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead >= 0xC0 && lead < 0xE0) {
    length = 2, value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    length = 4, value = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < shortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

void CheckScan(std::string_view bytes) {
  bool ascii = true, utf8 = true;
  for (std::size_t at = 0; at < bytes.size();) {
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    ascii = false;
    const std::size_t length = ReferenceLength(bytes, at);
    if (length == 0) {
      utf8 = false;
      ++at;
      continue;
    }
    Check(velt::Utf8SequenceLength(reinterpret_cast<const unsigned char*>(bytes.data()) + at, bytes.size() - at) ==
          length);
    const velt::CodePoint point = velt::DecodeUtf8(bytes, at);
    Check(point.length == length);
    std::string again;
    velt::AppendUtf8(again, point.value);
    Check(again == bytes.substr(at, length));
    at += length;
  }
  const velt::tools::TextScan scan = velt::tools::ScanText(bytes);
  Check(scan.ascii == ascii);
  Check(scan.utf8 == utf8);
  Check(velt::tools::EncodingOf(bytes) ==
        (utf8 && !ascii ? velt::tools::Encoding::Utf8 : velt::tools::Encoding::PcText));
}

void CheckCharacters(std::string_view line, velt::tools::Encoding encoding) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < line.size();) {
    starts.push_back(at);
    const std::size_t end = velt::tools::CharacterEnd(line, at, encoding);
    Check(end > at && end <= line.size());
    at = end;
  }
  const std::size_t count = starts.size();
  Check(velt::tools::ColumnCount(line, encoding) == count);
  for (std::size_t column = 0; column < count; ++column) {
    const velt::tools::ColumnPlace place = velt::tools::LocateColumn(line, column, encoding);
    Check(place.byte == starts[column] && place.beyond == 0);
    const std::size_t end = column + 1 < count ? starts[column + 1] : line.size();
    for (std::size_t byte = starts[column]; byte < end; ++byte)
      Check(velt::tools::ColumnOfByte(line, byte, encoding) == column);
  }
  const velt::tools::ColumnPlace past = velt::tools::LocateColumn(line, count + 3, encoding);
  Check(past.byte == line.size() && past.beyond == 3);
  Check(velt::tools::ColumnOfByte(line, line.size(), encoding) == count);
}

// The second half of the line, case folded, is found in the line, at the
// latest where it stands: at the first character start of the second half.
void CheckFind(std::string_view line, velt::tools::Encoding encoding) {
  std::size_t half = line.size() / 2;
  if (encoding == velt::tools::Encoding::Utf8) {
    while (half < line.size() && (static_cast<unsigned char>(line[half]) & 0xC0) == 0x80) ++half;
  }
  const std::string_view text = line.substr(half);
  if (text.empty()) return;
  const std::u32string folded = velt::tools::CaseFolded(text, encoding);
  const std::size_t found = velt::tools::FindCaseFolded(line, folded, 0, encoding);
  Check(found <= half);
  Check(velt::tools::FindCaseFolded(line, folded, half + 1, encoding) == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckScan(bytes);
  for (const auto encoding : {velt::tools::Encoding::PcText, velt::tools::Encoding::Utf8}) {
    CheckCharacters(bytes, encoding);
    CheckFind(bytes, encoding);
  }
  return 0;
}
