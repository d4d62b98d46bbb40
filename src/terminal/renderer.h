#pragma once
// Turns the frames of the video memory into terminal bytes.  It keeps what
// the terminal was last shown and sends only the cells that differ, moving
// the cursor only where the next changed cell is not the one it stands on,
// and colours only where the attribute changes.  Pure: frames in, bytes out.
#include <array>
#include <string>
#include <string_view>

#include "screen/screen_frame.h"
#include "terminal/terminal_traits.h"

namespace velt {

class Renderer {
 public:
  explicit Renderer(TerminalTraits traits);

  // The bytes that take the terminal to `frame`, wrapped in synchronized
  // output marks; empty when nothing would change.  A frame marked for
  // repaint is drawn whole from a cleared terminal (black beyond the
  // 80 x 25 cells).
  const std::string& Render(const ScreenFrame& frame);

  // A notice on a cleared terminal in place of the screen, a line a row
  // (`text` holds them apart with '\n'); empty when the same notice already
  // stands.  The next frame is drawn whole.
  const std::string& Notice(std::string_view text);

  // `frame` drawn whole on a terminal of only `cols` x `rows`, as far as it
  // holds the screen: for the last frame of a program that ends on a
  // terminal too small for it.
  const std::string& RenderWithin(const ScreenFrame& frame, int cols, int rows);

  // The terminal shows something unknown (resized, resumed): the next frame
  // is drawn whole, and so is a notice.
  void Invalidate();

  // Another program had the terminal: what it left stays, so only the cells
  // VELT writes from now on are sent (all of them, even those that match
  // what was drawn before), until the next clear; the cursor position and
  // colours are not known.
  void ForgetCursorAndColours();

  // What shows the text cursor again, when a frame has hidden it, before
  // the terminal goes to another program (or back to the shell), which
  // expects it shown; empty when it is shown.
  std::string_view CursorForOthers();

  // Whether what another program left stands on the terminal beside the
  // cells VELT has drawn since: from ForgetCursorAndColours on a terminal
  // whose cells are known, until the next clear.
  bool HoldsOutsideOutput() const { return valid_ && childOutput_; }

 private:
  void ClearTo(const ScreenFrame& frame);
  void DrawCell(int index, Cell cell);
  void DrawGlyph(int index, Cell cell, const Utf8Glyph& glyph, Cell covered);
  void ForgetGlyphAt(int index);
  void MarkGlyphs(const ScreenFrame& frame);
  void DrawWithGlyphs(const ScreenFrame& frame);
  bool Differs(int index, const ScreenFrame& frame) const;
  void MoveTo(int index);
  // The SGR from attribute `from` to `to`, in colour or in the monochrome looks.
  void AppendAttr(int from, int to);

  TerminalTraits traits_;
  std::array<std::string, 256> glyphs_;
  std::array<Cell, kScreenCells> shown_{};
  // Glyphs on the terminal: which cells hold one (a glyph, or the cell a
  // wide one covers, whose text is empty), and a glyph's UTF-8.
  ScreenFrame::CellSet glyphShown_;
  std::array<std::string, kScreenCells> shownGlyph_;
  // The frame's glyphs by cell: an index into its glyphs, kNone or kCovered.
  static constexpr int kNone = -1;
  static constexpr int kCovered = -2;
  std::array<int, kScreenCells> frameGlyph_;
  bool valid_ = false;         // shown_ is what the terminal holds
  bool childOutput_ = false;   // an outside program's cells may stand beside shown_
  std::string notice_;         // the notice standing, if any
  int cursor_ = -1;            // cell index of the terminal's cursor, -1 unknown
  int sgr_ = -1;               // attribute of the terminal's colours, -1 unknown
  bool cursorHidden_ = false;  // a frame hid the text cursor (taking the terminal shows it)
  std::string out_;
};

}  // namespace velt
