#pragma once
// A small model of an ANSI terminal with autowrap off, for checking what the
// renderer sends: it understands exactly the sequences VELT may emit (cursor
// position and column, SGR colours and blink, erase display, synchronized
// output marks, the text cursor shown or hidden) and fails the test on
// anything else.  It knows a few wide
// characters and combining marks, for the glyphs of list and ed; a
// combining mark goes into the cell written just before it, as on xterm.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437.h"
#include "screen/cell.h"
#include "terminal/colour.h"

namespace velt::test {

class TerminalModel {
 public:
  struct Shown {
    std::string glyph = "?";
    int attr = -1;
  };
  explicit TerminalModel(bool utf8) : utf8_(utf8) {}

  void Apply(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      // clang-format off
      if (bytes[i] == '\x1b') i = Escape(bytes, i);
      else i = Text(bytes, i);
      // clang-format on
    }
  }

  const Shown& At(int r, int c) const { return cells_[Index(r, c)]; }
  int row = 1, col = 1;
  int attr = -1;  // PC attribute of the current SGR state; -1 unknown
  int clears = 0;
  bool cursorShown = true;  // as taking the terminal leaves it

 private:
  std::size_t Escape(std::string_view b, std::size_t i) {
    last_ = -1;
    EXPECT_LT(i + 1, b.size());
    EXPECT_EQ(b[i + 1], '[') << "only CSI sequences are expected";
    std::size_t j = i + 2;
    while (j < b.size() && ((b[j] >= '0' && b[j] <= '9') || b[j] == ';' || b[j] == '?')) ++j;
    EXPECT_LT(j, b.size()) << "cut-off sequence";
    if (j >= b.size()) return j;
    Csi(b.substr(i + 2, j - i - 2), b[j]);
    return j + 1;
  }

  static std::vector<int> Params(std::string_view p) {
    std::vector<int> out(1, 0);
    for (char ch : p) {
      // clang-format off
      if (ch == ';') out.push_back(0);
      else if (ch >= '0' && ch <= '9') out.back() = out.back() * 10 + (ch - '0');
      // clang-format on
    }
    return out;
  }

  void Csi(std::string_view p, char final) {
    if (!p.empty() && p[0] == '?') {
      EXPECT_TRUE((p == "?2026" || p == "?25") && (final == 'h' || final == 'l')) << "unexpected mode " << p << final;
      if (p == "?25") cursorShown = final == 'h';
      return;
    }
    const std::vector<int> n = Params(p);
    switch (final) {
      case 'H':
        row = std::max(n[0], 1);
        col = n.size() > 1 ? std::max(n[1], 1) : 1;
        break;
      case 'G': col = std::max(n[0], 1); break;
      case 'J':
        EXPECT_EQ(n[0], 2);
        EXPECT_GE(attr, 0) << "clear with unknown colours";
        cells_.fill(Shown{" ", attr & 0x7F});
        ++clears;
        break;
      case 'm': Sgr(n); break;
      default: ADD_FAILURE() << "unexpected CSI final " << final;
    }
  }

  static int PcOfAnsi(int ansi) {
    for (int pc = 0; pc < 16; ++pc)
      if (AnsiColour(pc) == ansi) return pc;
    return -1;
  }

  void Sgr(const std::vector<int>& n) {
    for (std::size_t k = 0; k < n.size(); ++k) {
      const int v = n[k];
      // clang-format off
      if (v == 0) attr = 0x07;
      else if (attr < 0) ADD_FAILURE() << "SGR change from an unknown state";
      if (attr < 0) continue;
      if (v >= 30 && v <= 37) attr = (attr & 0xF0) | PcOfAnsi(v - 30);
      else if (v >= 90 && v <= 97) attr = (attr & 0xF0) | PcOfAnsi(v - 90 + 8);
      else if (v >= 40 && v <= 47) attr = (attr & 0x8F) | (PcOfAnsi(v - 40) << 4);
      else if (v == 5) attr |= 0x80;
      else if (v == 25) attr &= 0x7F;
      else if (v == 38 || v == 48) k += 4;  // 24-bit colours are checked elsewhere
      else if (v != 0) ADD_FAILURE() << "unexpected SGR " << v;
      // clang-format on
    }
  }

  // A character as a terminal takes it: the code points of the test's few
  // wide ranges take two cells (the second holds "", covered), a combining
  // mark goes into the cell written last, and writing over either half of a
  // wide character blanks the other, as xterm does.
  std::size_t Text(std::string_view b, std::size_t i) {
    const auto lead = static_cast<unsigned char>(b[i]);
    std::size_t len = 1;
    if (utf8_ && lead >= 0xC0) len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    EXPECT_TRUE(utf8_ || lead < 0x80) << "a byte above ASCII without UTF-8";
    EXPECT_GE(lead, 0x20) << "a control character written";
    EXPECT_GE(attr, 0) << "text written with unknown colours";
    EXPECT_LE(i + len, b.size()) << "a character cut off";
    const std::string text(b.substr(i, len));
    const char32_t cp = CodePoint(text);
    EXPECT_FALSE(cp >= 0x80 && cp < 0xA0) << "a C1 control written";
    EXPECT_TRUE(cp != 0x200E && cp != 0x202E && cp != 0x2028) << "a format character written";
    if (IsCombining(cp)) {
      EXPECT_GE(last_, 0) << "a combining mark with nothing written before it";
      if (last_ >= 0) cells_[static_cast<std::size_t>(last_)].glyph += text;
      return i + len;
    }
    const bool wide = IsWide(cp);
    EXPECT_TRUE(row >= 1 && row <= kScreenRows && col >= 1 && col + (wide ? 1 : 0) <= kScreenCols)
        << "outside the screen";
    if (row >= 1 && row <= kScreenRows && col >= 1 && col + (wide ? 1 : 0) <= kScreenCols) {
      Erase(row, col);
      if (wide) Erase(row, col + 1);
      cells_[Index(row, col)] = {text, attr};
      if (wide) cells_[Index(row, col + 1)] = {"", attr};
      last_ = static_cast<int>(Index(row, col));
    }
    col = std::min(col + (wide ? 2 : 1), kScreenCols);  // autowrap off: the cursor sticks at column 80
    return i + len;
  }

  // Whatever stood in (r, c) goes; a wide character it was half of goes whole.
  void Erase(int r, int c) {
    Shown& here = cells_[Index(r, c)];
    if (here.glyph.empty() && c > 1) cells_[Index(r, c - 1)].glyph = " ";
    if (c < kScreenCols && cells_[Index(r, c + 1)].glyph.empty()) cells_[Index(r, c + 1)].glyph = " ";
  }

  static char32_t CodePoint(const std::string& t) {
    const auto at = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(t[k]) & 0x3F); };
    const auto lead = static_cast<unsigned char>(t[0]);
    if (t.size() == 2) return (static_cast<char32_t>(lead & 0x1F) << 6) | at(1);
    if (t.size() == 3) return (static_cast<char32_t>(lead & 0x0F) << 12) | (at(1) << 6) | at(2);
    if (t.size() == 4) return (static_cast<char32_t>(lead & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
    return lead;
  }
  static bool IsWide(char32_t cp) { return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x1F300 && cp <= 0x1F64F); }
  static bool IsCombining(char32_t cp) { return cp >= 0x0300 && cp <= 0x036F; }

  static std::size_t Index(int r, int c) { return static_cast<std::size_t>((r - 1) * kScreenCols + c - 1); }

  bool utf8_;
  std::array<Shown, kScreenCells> cells_{};
  int last_ = -1;  // the cell a combining mark would go into: the last written, if nothing came between
};

}  // namespace velt::test
