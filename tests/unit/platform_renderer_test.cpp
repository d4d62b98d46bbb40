// The renderer against a model terminal: whatever sequence of screens it is
// given, the terminal ends up holding exactly the video memory, the cursor
// where VELT's is and VELT's current colours active.
#include <gtest/gtest.h>

#include <string>

#include "platform/glyphs.h"
#include "platform/renderer.h"
#include "platform_terminal_model.h"
#include "screen/video.h"

namespace velt {
namespace {

using test::TerminalModel;

// Runs Renderer over the frames of a Video and checks the bytes it returns. Where the result on
// screen matters, a TerminalModel applies them and ExpectShows compares it with the video cell by
// cell; where the amount sent matters, the bytes are compared exactly. Renderer remembers what it
// has sent, so the order of calls counts: a frame gives only the difference from the ones before
// it, unless a clear, Notice or Invalidate calls for a whole repaint.
std::string Glyph(int code, bool utf8) {
  const auto c = static_cast<unsigned char>(code);
  return utf8 ? std::string(Cp437Utf8(c)) : std::string(1, Cp437Ascii(c));
}

// The video's code is turned into a glyph and not the glyph back into a code, because without
// UTF-8 several codes share a character: 0xDA and 0xBF both show as "+".
void ExpectShows(const TerminalModel& term, const Video& v, bool utf8) {
  int wrong = 0;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) {
      const auto& shown = term.At(r, c);
      if (shown.glyph != Glyph(v.CharAt(r, c), utf8) || shown.attr != v.AttrAt(r, c)) {
        // At most five cells are reported, so that a screen shifted by one does not print them
        // all.
        if (++wrong <= 5)
          ADD_FAILURE() << "row " << r << " col " << c << ": shows '" << shown.glyph << "' attr " << shown.attr
                        << ", video has code " << v.CharAt(r, c) << " attr " << v.AttrAt(r, c);
      }
    }
  // The terminal's own cursor and colours must match too, as whatever is written to it next starts
  // from them.
  EXPECT_EQ(term.row, v.CursorRow());
  EXPECT_EQ(term.col, v.CursorCol());
  EXPECT_EQ(term.attr, v.CurrentAttr());
}

// A busy screen: frames, every glyph, every attribute, the last cell.
void DrawBusyScreen(Video& v) {
  v.SetColors(7, 0);
  v.ClearScreen();
  v.QFILL(1, 1, 3, 78, 0xC4, 0x1F);
  v.QPRINT(2, 6, " Options ", 0x5E);
  // 64 codes to a row from row 5 on, each with its own number as the attribute: 0xDA (218) lands
  // in row 8, column 27.
  for (int code = 0; code < 256; ++code) v.QPRINT(5 + code / 64, 1 + code % 64, std::string(1, static_cast<char>(code)), code);
  // Fills columns 79 and 80 of row 25, where a terminal that wraps after the last cell would
  // scroll.
  v.QPRINT(25, 79, "\xDA\xBF", 0x4F);
  v.QPRINT(12, 80, "X", 0x8E);  // column 80 then the next row
  v.QPRINT(13, 1, "Y", 0x8E);
  // Not the colours of the last cell drawn, so the renderer must set them again after the cells.
  v.SetColors(14, 1);
  v.MoveCursor(25, 59);
}

class RendererTest : public ::testing::TestWithParam<bool> {};

TEST_P(RendererTest, TerminalHoldsEveryScreenOfASequence) {
  const bool utf8 = GetParam();
  // One renderer and one model live through all the frames; a new pair for each would never test a
  // difference.
  Renderer renderer({utf8, false});
  TerminalModel term(utf8);
  Video v;
  DrawBusyScreen(v);
  term.Apply(renderer.Render(v.TakeFrame()));
  ExpectShows(term, v, utf8);
  EXPECT_EQ(term.clears, 1);

  v.QPRINT(2, 6, " Options ", 0x1E);  // a bar move
  v.QPRINT(2, 20, " Display ", 0x5E);
  v.QFILL(6, 19, 4, 39, 0xB3, 0x4F);   // a window
  v.MoveCursor(3, 1);
  v.SetColors(15, 0);
  term.Apply(renderer.Render(v.TakeFrame()));
  ExpectShows(term, v, utf8);
  EXPECT_EQ(term.clears, 1) << "a change is not a repaint";

  v.SetColors(15, 0);
  v.ClearScreen();
  v.WriteText("<< Normal Termination", true);
  term.Apply(renderer.Render(v.TakeFrame()));
  ExpectShows(term, v, utf8);
  EXPECT_EQ(term.clears, 2) << "ClearScreen repaints whole";
}

INSTANTIATE_TEST_SUITE_P(Locales, RendererTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Utf8" : "Ascii"; });

// UTF-8 without 24-bit colour. Show moves the renderer on, so a second call with nothing drawn in
// between gives an empty string.
struct Shown {
  Renderer renderer{{true, false}};
  Video v;
  std::string Show() { return renderer.Render(v.TakeFrame()); }
};

TEST(Renderer, NothingChangedWritesNothing) {
  Shown s;
  DrawBusyScreen(s.v);
  EXPECT_FALSE(s.Show().empty());
  EXPECT_EQ(s.Show(), "");
  const std::string was(1, static_cast<char>(s.v.CharAt(10, 10)));
  const int wasAttr = s.v.AttrAt(10, 10);
  s.v.QPRINT(10, 10, "A", 0x4F);
  s.v.QPRINT(10, 10, was, wasAttr);
  // Back to where DrawBusyScreen left the cursor, so that the cells are the only thing that could
  // cause output.
  s.v.MoveCursor(25, 59);
  EXPECT_EQ(s.Show(), "") << "a cell written back as it was";
}

TEST(Renderer, OneChangedCellIsOneMoveAndOneGlyph) {
  Shown s;
  s.v.MoveCursor(1, 1);
  // The first output is thrown away; it only brings the renderer level with the video.
  s.Show();
  s.v.QPRINT(5, 10, "X", 0x07);
  // The ?2026 pair brackets the update so that a terminal can show it in one go. No colour is
  // sent, as 0x07 is already active, and the cursor goes back to 1,1 by the short form.
  EXPECT_EQ(s.Show(), "\x1b[?2026h\x1b[5;10HX\x1b[H\x1b[?2026l");
}

TEST(Renderer, AdjacentCellsNeedNoMoveAndSameColoursNoSgr) {
  Shown s;
  s.v.MoveCursor(1, 1);
  s.Show();
  s.v.QPRINT(5, 10, "ab", 0x1E);
  s.v.QPRINT(5, 12, "c", 0x1B);
  s.v.QPRINT(5, 20, "d", 0x1B);
  s.v.SetColors(11, 1);
  // "c" follows "b" directly and keeps its blue background, so only the foreground changes. "d" is
  // in the same row, so a column move is enough. The current colours, 11 on 1, are those of "d"
  // and need no closing sequence.
  EXPECT_EQ(s.Show(), "\x1b[?2026h\x1b[5;10H\x1b[93;44mab\x1b[96mc\x1b[20Gd\x1b[H\x1b[?2026l");
}

TEST(Renderer, ClearMarkRepaintsFromAClearedBlackTerminal) {
  Shown s;
  s.Show();
  s.v.SetColors(15, 0);
  s.v.ClearScreen();
  const std::string out = s.Show();
  // The colours come before the erase, because many terminals fill cleared cells with the active
  // background. The blank cells are then not sent.
  EXPECT_EQ(out, "\x1b[?2026h\x1b[0;97;40m\x1b[2J\x1b[H\x1b[?2026l");
}

TEST(Renderer, AfterAChildOnlyNewCellsAreSentWithCursorAndColoursStated) {
  Shown s;
  s.v.SetColors(15, 0);
  s.v.ClearScreen();
  s.v.WriteText("Creating: WIRDAT-U", true);
  s.Show();
  s.renderer.ForgetCursorAndColours();  // a child wrote who knows what, who knows where
  s.v.MoveCursor(23, 1);
  s.v.WriteText("OK", true);
  // The cursor is given as an absolute position and the colours in full after a reset, while the
  // "Creating" line, already on the screen, is not sent again.
  EXPECT_EQ(s.Show(), "\x1b[?2026h\x1b[23H\x1b[0;97;40mOK\x1b[24H\x1b[?2026l");
}

// The pause line over a long directory listing: its blanks must be sent
// too, though the screen VELT drew before the child had blanks there.
TEST(Renderer, AfterAChildEveryCellVeltWritesIsSentOverWhatTheChildLeft) {
  Shown s;
  TerminalModel term(true);
  s.v.SetColors(15, 0);
  s.v.ClearScreen();
  term.Apply(s.Show());
  term.Apply("\x1b[23;1HWIRDATX9        1,234  2026-12-22");  // the child's output
  s.renderer.ForgetCursorAndColours();
  s.v.MoveCursor(23, 1);
  s.v.WriteText("Press any key to continue.", true);
  term.Apply(s.Show());
  std::string row23;
  for (int c = 1; c <= 34; ++c) row23 += term.At(23, c).glyph;
  // The prompt covers columns 1 to 26, its blanks included; from column 27 the tail of the child's
  // date still stands.
  EXPECT_EQ(row23, "Press any key to continue.6-12-22 ");
  EXPECT_EQ(s.Show(), "");  // and nothing more once it stands
  s.v.SetColors(7, 0);
  s.v.ClearScreen();  // a clear ends it: the whole screen is VELT's again
  term.Apply(s.Show());
  ExpectShows(term, s.v, true);
}

TEST(Renderer, NoticeStandsOnceAndTheScreenComesBackWhole) {
  Shown s;
  DrawBusyScreen(s.v);
  s.Show();
  const std::string notice = s.renderer.Notice("too small");
  EXPECT_NE(notice.find("\x1b[2J\x1b[Htoo small"), std::string::npos);
  EXPECT_EQ(s.renderer.Notice("too small"), "");
  // A new model that has seen nothing of the earlier output, so it matches only if the repaint
  // sends the whole screen.
  TerminalModel term(true);
  const std::string again = s.Show();
  EXPECT_NE(again.find("\x1b[2J"), std::string::npos);
  term.Apply(again);
  ExpectShows(term, s.v, true);
}

TEST(Renderer, InvalidateRepaintsWhole) {
  Shown s;
  DrawBusyScreen(s.v);
  s.Show();
  s.renderer.Invalidate();
  TerminalModel term(true);
  term.Apply(s.Show());
  EXPECT_EQ(term.clears, 1);
  ExpectShows(term, s.v, true);
}

TEST(Renderer, TruecolorSendsTheVgaPalette) {
  Renderer renderer({true, true});
  Video v;
  v.QPRINT(1, 1, "B", MakeAttr(6, 1));  // brown on blue
  const std::string out = renderer.Render(v.TakeFrame());
  // Colour 6 is 170,85,0 and colour 1 is 0,0,170. The search leaves out the start of the sequence,
  // which may hold a reset.
  EXPECT_NE(out.find("38;2;170;85;0;48;2;0;0;170mB"), std::string::npos) << out;
}

TEST(Renderer, FramesAreAsciiWithoutUtf8) {
  Renderer renderer({false, false});
  Video v;
  v.QPRINT(1, 1, "\xDA\xC4\xBF", 0x1F);
  const std::string out = renderer.Render(v.TakeFrame());
  EXPECT_NE(out.find("+-+"), std::string::npos);
  // As a signed char, a byte from 0x80 up would be negative and pass the check.
  for (unsigned char ch : out) EXPECT_LT(ch, 0x80);
}

}  // namespace
}  // namespace velt
