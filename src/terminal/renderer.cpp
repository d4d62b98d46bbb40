#include "terminal/renderer.h"

#include <algorithm>

#include "base/cp437.h"
#include "base/decimal.h"
#include "terminal/colour.h"
#include "terminal/glyphs.h"
#include "terminal/monochrome.h"

namespace velt {

namespace {

constexpr std::string_view kSyncBegin = "\x1b[?2026h";
constexpr std::string_view kSyncEnd = "\x1b[?2026l";
constexpr std::string_view kClearAll = "\x1b[2J";
constexpr std::string_view kCursorOn = "\x1b[?25h";
constexpr std::string_view kCursorOff = "\x1b[?25l";

bool IsBlank(Cell cell) { return CellChar(cell) == ' ' || CellChar(cell) == 0; }

// The attribute a cleared terminal is taken to hold: black background (so
// that a larger terminal is black beyond the screen) and the foreground most
// blanks of the frame have, so that they need not be drawn again.
int ClearAttr(const std::array<Cell, kScreenCells>& cells) {
  std::array<int, 16> count{};
  for (Cell cell : cells)
    if (IsBlank(cell) && (CellAttr(cell) & 0xF0) == 0) ++count[static_cast<std::size_t>(CellAttr(cell))];
  const auto most = std::max_element(count.begin(), count.end());
  return *most == 0 ? 0x07 : static_cast<int>(most - count.begin());
}

}  // namespace

Renderer::Renderer(TerminalTraits traits) : traits_(traits) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    glyphs_[c] = traits.utf8 ? std::string(Cp437Utf8(c)) : std::string(1, Cp437Ascii(c));
  }
  out_.reserve(16384);
  frameGlyph_.fill(kNone);
}

void Renderer::Invalidate() {
  valid_ = false;
  notice_.clear();
  childOutput_ = false;
  cursor_ = -1;
  sgr_ = -1;
}

void Renderer::ForgetCursorAndColours() {
  childOutput_ = true;
  cursor_ = -1;
  sgr_ = -1;
}

void Renderer::AppendAttr(int from, int to) {
  if (traits_.monochrome)
    AppendMonochromeSgr(out_, from, to);
  else
    AppendSgr(out_, from, to, traits_.truecolor);
}

void Renderer::MoveTo(int index) {
  const int row = index / kScreenCols + 1;
  const int col = index % kScreenCols + 1;
  out_ += "\x1b[";
  if (cursor_ >= 0 && cursor_ / kScreenCols + 1 == row) {
    AppendDecimal(out_, col);  // same row: column only
    out_.push_back('G');
  } else if (row > 1 || col > 1) {
    AppendDecimal(out_, row);
    if (col > 1) {
      out_.push_back(';');
      AppendDecimal(out_, col);
    }
    out_.push_back('H');
  } else {
    out_.push_back('H');  // home
  }
  cursor_ = index;
}

void Renderer::DrawCell(int index, Cell cell) {
  if (cursor_ != index) MoveTo(index);
  AppendAttr(sgr_, CellAttr(cell));
  sgr_ = CellAttr(cell);
  out_ += glyphs_[static_cast<std::size_t>(CellChar(cell))];
  shown_[static_cast<std::size_t>(index)] = cell;
  // With autowrap off the cursor sticks at column 80; better not to guess.
  cursor_ = index % kScreenCols == kScreenCols - 1 ? -1 : index + 1;
}

// A cell written over a glyph's cell takes the glyph away on the terminal:
// a wide one's other half is blank there now, so it is to be drawn again
// (its mark stays, and makes it differ from whatever the frame has).
void Renderer::ForgetGlyphAt(int index) {
  const auto at = static_cast<std::size_t>(index);
  if (!glyphShown_.test(at)) return;
  glyphShown_.reset(at);
  shownGlyph_[at].clear();
}

void Renderer::DrawGlyph(int index, Cell cell, const Utf8Glyph& glyph, Cell covered) {
  if (cursor_ != index) MoveTo(index);
  AppendAttr(sgr_, CellAttr(cell));
  sgr_ = CellAttr(cell);
  out_ += glyph.utf8;
  const auto at = static_cast<std::size_t>(index);
  ForgetGlyphAt(index);
  shown_[at] = cell;
  shownGlyph_[at] = glyph.utf8;
  glyphShown_.set(at);
  if (glyph.wide) {
    ForgetGlyphAt(index + 1);
    shown_[at + 1] = covered;
    glyphShown_.set(at + 1);
  }
  // Terminals may not agree on the width of every character: the next cell
  // is reached by a move of its own.
  cursor_ = -1;
}

void Renderer::ClearTo(const ScreenFrame& frame) {
  int attr = ClearAttr(frame.cells);
  // An erased cell takes no underline: such blanks are drawn, not cleared.
  if (traits_.monochrome && MonochromeLookOf(attr).underline) attr = 0x07;
  AppendAttr(-1, attr);
  out_ += kClearAll;
  sgr_ = attr;
  cursor_ = -1;
  shown_.fill(MakeCell(' ', attr));
  if (glyphShown_.any())
    for (int i = 0; i < kScreenCells; ++i) ForgetGlyphAt(i);
  valid_ = true;
  childOutput_ = false;
  notice_.clear();
}

// Glyphs are shown only where the terminal takes UTF-8; elsewhere their
// cells' stand-ins are.
void Renderer::MarkGlyphs(const ScreenFrame& frame) {
  frameGlyph_.fill(kNone);
  if (!traits_.utf8) return;
  for (std::size_t g = 0; g < frame.glyphs.size(); ++g) {
    const Utf8Glyph& glyph = frame.glyphs[g];
    const bool fits =
        glyph.cell >= 0 && glyph.cell < kScreenCells && !(glyph.wide && glyph.cell % kScreenCols == kScreenCols - 1);
    if (!fits) continue;  // the video memory makes none such
    frameGlyph_[static_cast<std::size_t>(glyph.cell)] = static_cast<int>(g);
    if (glyph.wide) frameGlyph_[static_cast<std::size_t>(glyph.cell + 1)] = kCovered;
  }
}

bool Renderer::Differs(int index, const ScreenFrame& frame) const {
  const auto at = static_cast<std::size_t>(index);
  if (frame.cells[at] != shown_[at] || (childOutput_ && frame.written.test(at))) return true;
  const int g = frameGlyph_[at];
  if (g == kNone) return glyphShown_.test(at);
  // A covered cell holds no text, so it differs from every glyph.
  return shownGlyph_[at] != frame.glyphs[static_cast<std::size_t>(g)].utf8;
}

// Kept out of Render, whose loop for frames without glyphs stays small.
[[gnu::noinline]] void Renderer::DrawWithGlyphs(const ScreenFrame& frame) {
  MarkGlyphs(frame);
  for (int i = 0; i < kScreenCells; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const int g = frameGlyph_[at];
    if (g == kCovered || !Differs(i, frame)) continue;  // a covered cell goes with its glyph
    if (g == kNone) {
      ForgetGlyphAt(i);
      DrawCell(i, frame.cells[at]);
    } else {
      DrawGlyph(i, frame.cells[at], frame.glyphs[static_cast<std::size_t>(g)], frame.cells[at + 1]);
    }
  }
}

const std::string& Renderer::Render(const ScreenFrame& frame) {
  out_.assign(kSyncBegin);
  if (frame.repaint || !valid_) ClearTo(frame);
  if (frame.glyphs.empty() && glyphShown_.none()) {
    // VELT's frames, and most of the tools': the cells alone decide.
    for (int i = 0; i < kScreenCells; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const Cell cell = frame.cells[at];
      if (cell != shown_[at] || (childOutput_ && frame.written.test(at))) DrawCell(i, cell);
    }
  } else {
    DrawWithGlyphs(frame);
  }
  const int target = (frame.cursorRow - 1) * kScreenCols + (frame.cursorCol - 1);
  if (cursor_ != target) MoveTo(target);
  if (frame.cursorShown == cursorHidden_) {
    out_ += frame.cursorShown ? kCursorOn : kCursorOff;
    cursorHidden_ = !frame.cursorShown;
  }
  AppendAttr(sgr_, frame.attr & 0xFF);
  sgr_ = frame.attr & 0xFF;
  if (out_.size() == kSyncBegin.size())
    out_.clear();
  else
    out_ += kSyncEnd;
  return out_;
}

std::string_view Renderer::CursorForOthers() {
  if (!cursorHidden_) return {};
  cursorHidden_ = false;
  return kCursorOn;
}

const std::string& Renderer::Notice(std::string_view text) {
  out_.clear();
  if (!valid_ && notice_ == text) return out_;
  out_.assign(kSyncBegin);
  AppendAttr(-1, 0x07);
  out_ += kClearAll;
  out_ += "\x1b[H";
  int row = 1;
  for (const char ch : text) {
    if (ch != '\n') {
      out_.push_back(ch);
      continue;
    }
    out_ += "\x1b[";
    AppendDecimal(out_, ++row);
    out_.push_back('H');
  }
  out_ += kSyncEnd;
  Invalidate();
  notice_ = text;
  return out_;
}

// The cells beyond the terminal's edge are taken as what a clear leaves
// there, so they are never sent; nor is a glyph that would reach them.
const std::string& Renderer::RenderWithin(const ScreenFrame& frame, int cols, int rows) {
  ScreenFrame within = frame;
  within.repaint = true;
  const Cell cleared = MakeCell(' ', ClearAttr(frame.cells));
  const auto beyond = [&](int cell) { return cell % kScreenCols >= cols || cell / kScreenCols >= rows; };
  for (int i = 0; i < kScreenCells; ++i)
    if (beyond(i)) within.cells[static_cast<std::size_t>(i)] = cleared;
  std::erase_if(within.glyphs, [&](const Utf8Glyph& g) { return beyond(g.cell) || (g.wide && beyond(g.cell + 1)); });
  within.cursorRow = std::clamp(frame.cursorRow, 1, std::max(rows, 1));
  within.cursorCol = std::clamp(frame.cursorCol, 1, std::max(cols, 1));
  return Render(within);
}

}  // namespace velt
