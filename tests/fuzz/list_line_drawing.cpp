// libFuzzer target for list's drawing of a line: any bytes, seen from any
// column, become the cells a plain tab expansion gives, and those cells
// reach the terminal with no control byte in them: past the renderer's own
// CSI sequences the bytes are printable ASCII or, in a UTF-8 locale, whole
// UTF-8 characters none of which is a C1 control.  The first byte chooses
// the left column, the row and the locale; the rest is the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "line_render.h"
#include "platform/renderer.h"
#include "screen/video.h"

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
      Check(length != 0 && code >= 0xA0);
      at += length;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t left = (choice & 0x3F) * 5 % 97;
  const bool utf8 = (choice & 0x80) != 0;
  const int row = 1 + (choice >> 6 & 1) * 24;

  const Expanded expanded = Expand(line);
  std::string cells(velt::kScreenCols, '\0');
  const auto row_cells = std::span(reinterpret_cast<unsigned char*>(cells.data()), cells.size());
  const bool goes_on = velt::list::RenderLine(line, left, row_cells);
  std::string expected = left < expanded.cells.size() ? expanded.cells.substr(left, velt::kScreenCols) : "";
  expected.resize(velt::kScreenCols, ' ');
  Check(cells == expected);
  bool beyond = false;
  for (std::size_t column : expanded.columns) beyond = beyond || column >= left + velt::kScreenCols;
  Check(goes_on == beyond);
  for (std::size_t i = 0; i <= line.size(); ++i)
    Check(velt::list::ColumnOf(line, i) == (i < line.size() ? expanded.columns[i] : expanded.cells.size()));

  // Drawn whole, then moved on by a column as the right arrow does.
  velt::Video video;
  velt::Renderer renderer({.utf8 = utf8, .truecolor = (choice & 1) != 0});
  video.QPRINT(row, 1, cells, 0x1F);
  CheckTerminalBytes(renderer.Render(video.TakeFrame()), utf8);
  velt::list::RenderLine(line, left + 1, row_cells);
  video.QPRINT(row, 1, cells, 0x1F);
  CheckTerminalBytes(renderer.Render(video.TakeFrame()), utf8);
  return 0;
}
