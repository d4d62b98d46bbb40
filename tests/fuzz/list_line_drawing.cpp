// libFuzzer target for list's drawing of a line: any bytes, seen from any
// column, become in PC text the cells a plain tab expansion gives, and in
// UTF-8 (where the line is valid UTF-8 and the locale is one) each
// character's look in the column ColumnOf gives it, where it fits whole;
// and those cells reach the terminal with no control byte in them: past the
// renderer's own CSI sequences the bytes are printable ASCII or, in a UTF-8
// locale, whole UTF-8 characters none of which is a C1 control or another
// character never shown.  The first byte chooses the left column, the row
// and the locale; the rest is the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/character_look.h"
#include "common/text/text_characters.h"
#include "common/text/unicode_properties.h"
#include "line_render.h"
#include "screen/video.h"
#include "terminal/renderer.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

struct Expanded {
  std::string cells;                 // one byte a column, tabs as blanks
  std::vector<std::size_t> columns;  // where each byte of the line starts
};

Expanded Expand(std::string_view line) {
  Expanded out;
  for (char c : line) {
    out.columns.push_back(out.cells.size());
    if (c == '\t') {
      do out.cells += ' ';
      while (out.cells.size() % 8 != 0);
    } else {
      out.cells += c;
    }
  }
  return out;
}

// The length of the well-formed UTF-8 character at `at`, and its code point.
std::size_t DecodeUtf8(std::string_view bytes, std::size_t at, char32_t& code) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || at + length > bytes.size()) return 0;
  code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// A CSI sequence as the renderer writes them: ESC [, parameters, one final byte.
std::size_t CsiLength(std::string_view bytes, std::size_t at) {
  if (at + 1 >= bytes.size() || bytes[at + 1] != '[') return 0;
  std::size_t end = at + 2;
  while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';' || bytes[end] == '?'))
    ++end;
  if (end == bytes.size() || std::string_view("HGmJhl").find(bytes[end]) == std::string_view::npos) return 0;
  return end + 1 - at;
}

void CheckTerminalBytes(std::string_view bytes, bool utf8) {
  for (std::size_t at = 0; at < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte == 0x1B) {
      const std::size_t length = CsiLength(bytes, at);
      Check(length != 0);
      at += length;
    } else if (byte < 0x80) {
      Check(byte >= 0x20 && byte != 0x7F);
      ++at;
    } else {
      char32_t code = 0;
      const std::size_t length = utf8 ? DecodeUtf8(bytes, at, code) : 0;
      Check(length != 0 && code >= 0xA0 && !velt::tools::IsHidden(code));
      at += length;
    }
  }
}

using velt::tools::CharacterLook;
using velt::tools::Encoding;

std::string Codes(const std::vector<CharacterLook>& looks) {
  std::string codes;
  for (const CharacterLook& look : looks) codes.push_back(static_cast<char>(look.code));
  return codes;
}

void CheckPcText(std::string_view line, std::size_t left, const std::vector<CharacterLook>& looks, bool goes_on) {
  const Expanded expanded = Expand(line);
  std::string expected = left < expanded.cells.size() ? expanded.cells.substr(left, velt::kScreenCols) : "";
  expected.resize(velt::kScreenCols, ' ');
  Check(Codes(looks) == expected);
  for (const CharacterLook& look : looks) Check(look.glyph.empty());
  bool beyond = false;
  for (std::size_t column : expanded.columns) beyond = beyond || column >= left + velt::kScreenCols;
  Check(goes_on == beyond);
  for (std::size_t i = 0; i <= line.size(); ++i)
    Check(velt::list::ColumnOf(line, i, Encoding::PcText) ==
          (i < line.size() ? expanded.columns[i] : expanded.cells.size()));
}

// Each character whole on the screen stands in its column as its look, the
// cell after a wide one blank; the line goes on where one starts past the
// right edge or is cut by it.
void CheckUtf8(std::string_view line, std::size_t left, const std::vector<CharacterLook>& looks, bool goes_on) {
  const std::size_t right = left + velt::kScreenCols;
  bool beyond = false;
  std::size_t last = 0;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = velt::tools::CharacterEnd(line, at, Encoding::Utf8);
    const std::string_view character = line.substr(at, end - at);
    const std::size_t column = velt::list::ColumnOf(line, at, Encoding::Utf8);
    Check(column >= last);
    last = column;
    const bool tab = character == "\t";
    const auto cells = static_cast<std::size_t>(velt::tools::CellsOf(character, Encoding::Utf8));
    beyond = beyond || column >= right || (!tab && column + cells > right);
    if (!tab && column >= left && column + cells <= right) {
      Check(looks[column - left] == velt::tools::LookOf(character, Encoding::Utf8));
      if (cells == 2) Check(looks[column - left + 1] == CharacterLook{});
    }
    at = end;
  }
  Check(goes_on == beyond);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t left = (choice & 0x3F) * 5 % 97;
  const bool utf8 = (choice & 0x80) != 0;
  const int row = 1 + (choice >> 6 & 1) * 24;
  const Encoding encoding = utf8 && velt::tools::EncodingOf(line) == Encoding::Utf8 ? Encoding::Utf8 : Encoding::PcText;

  std::vector<CharacterLook> looks(velt::kScreenCols);
  const bool goes_on = velt::list::RenderLine(line, encoding, left, looks);
  // clang-format off
  if (encoding == Encoding::PcText) CheckPcText(line, left, looks, goes_on);
  else CheckUtf8(line, left, looks, goes_on);
  // clang-format on

  // Drawn whole, then moved on by a column as the right arrow does.
  velt::Video video;
  velt::Renderer renderer({.utf8 = utf8, .truecolor = (choice & 1) != 0});
  velt::tools::DrawLooks(video, row, 1, looks, 0x1F);
  CheckTerminalBytes(renderer.Render(video.TakeFrame()), utf8);
  velt::list::RenderLine(line, encoding, left + 1, looks);
  velt::tools::DrawLooks(video, row, 1, looks, 0x1F);
  CheckTerminalBytes(renderer.Render(video.TakeFrame()), utf8);
  return 0;
}
