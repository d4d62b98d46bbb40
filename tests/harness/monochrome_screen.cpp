/*
 * Plays the renderer's output into a model of a terminal, then checks the cells against the PC
 * monochrome table and the glyphs of the video memory. Apply splits the bytes into sequences and
 * glyphs; Sequence moves the cursor, clears the cells or passes looks to Sgr, and Put stores a
 * glyph with the look then in force. Cursor and look carry over from one sequence, and one Apply
 * call, to the next. What the model cannot take is collected as complaints, which MonochromeDiff
 * puts at the head of its report.
 */
#include "harness/monochrome_screen.h"

#include <algorithm>
#include <cstdio>

#include "base/cp437.h"
#include "harness/pc_monochrome.h"
#include "terminal/renderer.h"

namespace velt::test {

namespace {

bool IsParam(char ch) { return (ch >= '0' && ch <= '9') || ch == ';' || ch == '?'; }

// An empty parameter takes `fallback`, so a bare CSI H means row 1, column 1.
int Number(std::string_view text, int fallback) {
  if (text.empty()) return fallback;
  int n = 0;
  for (char ch : text) n = n * 10 + (ch - '0');
  return n;
}

std::string Where(int row, int col) { return "row " + std::to_string(row) + " col " + std::to_string(col); }

std::string AttrHex(int attr) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", attr & 0xFF);
  return text;
}

}  // namespace

void MonochromeScreen::Apply(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\x1b') {
      // The index returned is always beyond the escape byte, so the loop moves on even after a
      // complaint.
      i = Sequence(bytes, i);
      continue;
    }
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // clang-format off
    if (lead < 0x20) complaints_ += "a control byte " + std::to_string(lead) + " written\n";
    else Put(std::string(bytes.substr(i, length)));
    // clang-format on
    i += length;
  }
}

std::size_t MonochromeScreen::Sequence(std::string_view bytes, std::size_t at) {
  // `at` is the escape byte and at + 1 the bracket, so the parameters start at at + 2. In
  // "\x1b[5;10H" the scan stops at the H, index 6, which leaves "5;10": row 5, column 10.
  std::size_t end = at + 2;
  while (end < bytes.size() && IsParam(bytes[end])) ++end;
  // A malformed sequence gives no sure place to resume, so the rest of the bytes is dropped after
  // one complaint.
  if (at + 1 >= bytes.size() || bytes[at + 1] != '[' || end >= bytes.size()) {
    complaints_ += "a sequence that is not CSI, or cut off\n";
    return bytes.size();
  }
  const std::string_view params = bytes.substr(at + 2, end - at - 2);
  const char final = bytes[end];
  // The synchronized-output marks change no cell, so they are accepted without effect.
  if (params == "?2026" && (final == 'h' || final == 'l')) {
  } else if (final == 'H') {
    const std::size_t semi = params.find(';');
    row_ = Number(params.substr(0, semi), 1);
    col_ = semi == std::string_view::npos ? 1 : Number(params.substr(semi + 1), 1);
  } else if (final == 'G') {
    col_ = Number(params, 1);
  } else if (final == 'J' && params == "2") {
    // Erased cells take the look in force, so clearing under reverse leaves a reversed screen. The
    // cursor stays where it is.
    cells_.fill(Shown{" ", look_});
  } else if (final == 'm') {
    Sgr(params);
  } else {
    complaints_ += "unexpected CSI " + std::string(params) + final + "\n";
  }
  return end + 1;
}

void MonochromeScreen::Sgr(std::string_view params) {
  // The <= lets an empty parameter string through once, where it counts as 0 and resets the look.
  // For "0;1" the starts are 0 and 2, then 4 ends the loop.
  for (std::size_t start = 0; start <= params.size();) {
    const std::size_t end = std::min(params.find(';', start), params.size());
    switch (Number(params.substr(start, end - start), 0)) {
      case 0: look_ = {}; break;
      case 1: look_.bold = true; break;
      case 4: look_.underline = true; break;
      case 5: look_.blink = true; break;
      case 7: look_.reverse = true; break;
      case 8: look_.blank = true; break;
      default: complaints_ += "SGR " + std::string(params.substr(start, end - start)) + " is no monochrome look\n";
    }
    start = end + 1;
  }
}

void MonochromeScreen::Put(std::string glyph) {
  if (row_ < 1 || row_ > kScreenRows || col_ < 1 || col_ > kScreenCols) {
    complaints_ += "written outside the screen at " + Where(row_, col_) + "\n";
    return;
  }
  // Cells are stored row by row from index 0, while rows and columns count from 1.
  cells_[static_cast<std::size_t>((row_ - 1) * kScreenCols + col_ - 1)] = {std::move(glyph), look_};
  // At the last column the cursor stays put, so a further glyph overwrites that cell instead of
  // starting a new row.
  col_ = std::min(col_ + 1, kScreenCols);  // autowrap off
}

const MonochromeScreen::Shown& MonochromeScreen::At(int row, int col) const {
  return cells_[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)];
}

std::string MonochromeDiff(const Video& video, ScreenArea area) {
  ScreenFrame frame{
      video.Cells(), video.CursorRow(), video.CursorCol(), video.CursorShown(), video.CurrentAttr(), true, {},
      video.Glyphs()};
  Renderer renderer({.utf8 = true, .monochrome = true});
  MonochromeScreen screen;
  screen.Apply(renderer.Render(frame));
  // Complaints cover the whole drawn screen, so a bad sequence fails the check even when it lies
  // outside `area`.
  std::string report = screen.complaints();
  for (int r = area.row; r < area.row + area.rows; ++r)
    for (int c = area.col; c < area.col + area.cols; ++c) {
      const Utf8Glyph* glyph = video.GlyphAt(r, c);
      if (glyph != nullptr && glyph->cell != (r - 1) * kScreenCols + c - 1) continue;  // a wide glyph's second half
      const int attr = video.AttrAt(r, c);
      const MonochromeLook* rule = PcMonochromeLook(attr);
      const MonochromeScreen::Shown& shown = screen.At(r, c);
      // Without a table row there is no look to hold the cell against, so it gets this one line
      // and its glyph is not compared.
      if (rule == nullptr) {
        report += Where(r, c) + ": attribute " + AttrHex(attr) + " has no row in the PC monochrome table\n";
        continue;
      }
      if (shown.look != *rule)
        report += Where(r, c) + ": attribute " + AttrHex(attr) + " shows " + LookName(shown.look) +
                  ", the monochrome display showed it " + LookName(*rule) + "\n";
      const int code = video.CharAt(r, c);
      const std::string colour =
          glyph != nullptr ? glyph->utf8 : std::string(Cp437Utf8(static_cast<unsigned char>(code)));
      if (shown.glyph != colour)
        report += Where(r, c) + ": '" + shown.glyph + "' where colour shows '" + colour + "'\n";
    }
  return report;
}

}  // namespace velt::test
