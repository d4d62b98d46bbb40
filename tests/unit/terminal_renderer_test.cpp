// The renderer against a model terminal: whatever sequence of screens it is
// given, the terminal ends up holding exactly the video memory, the cursor
// where VELT's is and VELT's current colours active.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/cp437.h"
#include "harness/terminal_model.h"
#include "screen/video.h"
#include "terminal/glyphs.h"
#include "terminal/renderer.h"

namespace velt {
namespace {

using test::TerminalModel;

std::string Glyph(int code, bool utf8) {
  const auto c = static_cast<unsigned char>(code);
  return utf8 ? std::string(Cp437Utf8(c)) : std::string(1, Cp437Ascii(c));
}

// What a cell should show: its glyph where the terminal takes UTF-8 ("" in
// the cell a wide one covers, in the colours of the glyph's own cell),
// else its code's glyph.
TerminalModel::Shown Expected(const Video& v, int r, int c, bool utf8) {
  const Utf8Glyph* glyph = utf8 ? v.GlyphAt(r, c) : nullptr;
  if (glyph == nullptr) return {Glyph(v.CharAt(r, c), utf8), v.AttrAt(r, c)};
  if (glyph->cell == (r - 1) * kScreenCols + (c - 1)) return {glyph->utf8, v.AttrAt(r, c)};
  return {"", v.AttrAt(r, c - 1)};
}

void ExpectShows(const TerminalModel& term, const Video& v, bool utf8) {
  int wrong = 0;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) {
      const auto& shown = term.At(r, c);
      const TerminalModel::Shown expected = Expected(v, r, c, utf8);
      if (shown.glyph != expected.glyph || shown.attr != expected.attr) {
        if (++wrong <= 5)
          ADD_FAILURE() << "row " << r << " col " << c << ": shows '" << shown.glyph << "' attr " << shown.attr
                        << ", should show '" << expected.glyph << "' attr " << expected.attr;
      }
    }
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
  for (int code = 0; code < 256; ++code)
    v.QPRINT(5 + code / 64, 1 + code % 64, std::string(1, static_cast<char>(code)), code);
  v.QPRINT(25, 79, "\xDA\xBF", 0x4F);
  v.QPRINT(12, 80, "X", 0x8E);  // column 80 then the next row
  v.QPRINT(13, 1, "Y", 0x8E);
  v.SetColors(14, 1);
  v.MoveCursor(25, 59);
}

class RendererTest : public ::testing::TestWithParam<bool> {};

TEST_P(RendererTest, TerminalHoldsEveryScreenOfASequence) {
  const bool utf8 = GetParam();
  Renderer renderer({utf8, false});
  TerminalModel term(utf8);
  Video v;
  DrawBusyScreen(v);
  term.Apply(renderer.Render(v.TakeFrame()));
  ExpectShows(term, v, utf8);
  EXPECT_EQ(term.clears, 1);

  v.QPRINT(2, 6, " Options ", 0x1E);  // a bar move
  v.QPRINT(2, 20, " Display ", 0x5E);
  v.QFILL(6, 19, 4, 39, 0xB3, 0x4F);  // a window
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

// The glyphs of list and ed among ordinary cells, in screens that change
// at random: every kind put over every other, either half of a wide one
// written over, colours changed under them.  After each frame the terminal
// holds the video memory.
TEST_P(RendererTest, TerminalHoldsScreensOfGlyphsChangingAtRandom) {
  const bool utf8 = GetParam();
  Renderer renderer({utf8, false});
  TerminalModel term(utf8);
  Video v;
  v.ClearScreen();
  const std::vector<std::pair<std::string, bool>> glyphs = {
      {"\xC5\x82", false},         // l with stroke
      {"e\xCC\x81", false},        // e and a combining acute
      {"\xE4\xB8\xAD", true},      // a CJK ideograph
      {"\xF0\x9F\x98\x80", true},  // an emoji, four bytes
      {"\xE6\x97\xA5", true},
  };
  unsigned seed = 12345;
  const auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int frame = 0; frame < 300; ++frame) {
    for (int change = 0; change < 12; ++change) {
      // Crowded into a few rows and columns, so that changes meet.
      const int row = 2 + static_cast<int>(next(3));
      const int col = 1 + static_cast<int>(next(12)) + (next(4) == 0 ? 68 : 0);
      const int attr = static_cast<int>(next(4)) * 0x11;
      switch (next(4)) {
        case 0: {
          const auto& [text, wide] = glyphs[next(static_cast<unsigned>(glyphs.size()))];
          v.PutGlyph(row, col, text, wide, 0xFE, attr);
          break;
        }
        case 1: v.QPRINT(row, col, std::string(1 + next(3), static_cast<char>('a' + next(26))), attr); break;
        case 2: v.QATTR(row, col, 1, 1 + static_cast<int>(next(3)), attr); break;
        default: v.QFILL(row, col, 1, 1, 0xB3, attr); break;
      }
    }
    term.Apply(renderer.Render(v.TakeFrame()));
    ExpectShows(term, v, utf8);
    EXPECT_EQ(renderer.Render(v.TakeFrame()), "") << "the same screen again";
    if (HasFailure()) FAIL() << "after frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, RendererTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Utf8" : "Ascii"; });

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
  s.v.MoveCursor(25, 59);
  EXPECT_EQ(s.Show(), "") << "a cell written back as it was";
}

TEST(Renderer, OneChangedCellIsOneMoveAndOneGlyph) {
  Shown s;
  s.v.MoveCursor(1, 1);
  s.Show();
  s.v.QPRINT(5, 10, "X", 0x07);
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
  EXPECT_EQ(s.Show(), "\x1b[?2026h\x1b[5;10H\x1b[93;44mab\x1b[96mc\x1b[20Gd\x1b[H\x1b[?2026l");
}

TEST(Renderer, ClearMarkRepaintsFromAClearedBlackTerminal) {
  Shown s;
  s.Show();
  s.v.SetColors(15, 0);
  s.v.ClearScreen();
  const std::string out = s.Show();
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
  TerminalModel term(true);
  const std::string again = s.Show();
  EXPECT_NE(again.find("\x1b[2J"), std::string::npos);
  term.Apply(again);
  ExpectShows(term, s.v, true);
}

// The text cursor is hidden and shown again only as the frames change it,
// through a repaint too; before another program has the terminal it is
// shown again, once.
TEST(Renderer, TheTextCursorIsHiddenAndShownOnlyWhenFramesChangeIt) {
  Shown s;
  DrawBusyScreen(s.v);
  TerminalModel term(true);
  term.Apply(s.Show());
  EXPECT_TRUE(term.cursorShown);
  s.v.ShowCursor(false);
  const std::string hidden = s.Show();
  EXPECT_EQ(hidden, "\x1b[?2026h\x1b[?25l\x1b[?2026l") << "nothing but the cursor changed";
  term.Apply(hidden);
  EXPECT_FALSE(term.cursorShown);
  s.renderer.Invalidate();
  const std::string repaint = s.Show();
  EXPECT_EQ(repaint.find("\x1b[?25"), std::string::npos) << "a repaint states it again";
  EXPECT_EQ(s.renderer.CursorForOthers(), "\x1b[?25h");
  EXPECT_EQ(s.renderer.CursorForOthers(), "");
  s.v.ShowCursor(true);
  EXPECT_EQ(s.Show(), "") << "shown for the other program, so shown already";
  s.v.ShowCursor(false);
  term.Apply(s.Show());
  s.v.ShowCursor(true);
  term.Apply(s.Show());
  EXPECT_TRUE(term.cursorShown);
  EXPECT_EQ(s.renderer.CursorForOthers(), "");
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
  EXPECT_NE(out.find("38;2;170;85;0;48;2;0;0;170mB"), std::string::npos) << out;
}

TEST(Renderer, AGlyphIsSentAsItsUtf8AndTheCellAfterAWideOneIsNot) {
  Shown s;
  s.v.MoveCursor(1, 1);
  s.Show();
  s.v.PutGlyph(5, 10, "\xC5\x82", false, 'l', 0x07);
  s.v.PutGlyph(5, 11, "\xE4\xB8\xAD", true, 0xFE, 0x07);
  s.v.QPRINT(5, 13, "x", 0x07);
  // After a glyph the next cell is reached by a move: terminals differ on widths.
  EXPECT_EQ(s.Show(), "\x1b[?2026h\x1b[5;10H\xC5\x82\x1b[5;11H\xE4\xB8\xAD\x1b[5;13Hx\x1b[H\x1b[?2026l");
  s.v.PutGlyph(5, 10, "\xC5\x82", false, 'l', 0x07);  // the same again
  s.v.MoveCursor(1, 1);
  EXPECT_EQ(s.Show(), "");
}

TEST(Renderer, ARepaintAfterGlyphsIsWhatAFreshRendererSends) {
  Shown s;
  s.v.PutGlyph(3, 3, "\xE4\xB8\xAD", true, 0xFE, 0x07);
  s.v.PutGlyph(3, 6, "\xC5\x82", false, 'l', 0x07);
  s.Show();
  s.v.ClearScreen();
  s.v.QPRINT(1, 1, "VELT", 0x1F);
  Renderer fresh({true, false});
  Video same;
  same.ClearScreen();
  same.QPRINT(1, 1, "VELT", 0x1F);
  EXPECT_EQ(s.Show(), fresh.Render(same.TakeFrame()));
}

TEST(Renderer, WithoutUtf8AGlyphShowsItsStandIn) {
  Renderer renderer({false, false});
  Video v;
  v.PutGlyph(1, 1, "\xE4\xB8\xAD", true, 0xFE, 0x07);
  const std::string out = renderer.Render(v.TakeFrame());
  EXPECT_NE(out.find(Cp437Ascii(0xFE)), std::string::npos) << out;
  for (unsigned char ch : out) EXPECT_LT(ch, 0x80);
}

TEST(Renderer, FramesAreAsciiWithoutUtf8) {
  Renderer renderer({false, false});
  Video v;
  v.QPRINT(1, 1, "\xDA\xC4\xBF", 0x1F);
  const std::string out = renderer.Render(v.TakeFrame());
  EXPECT_NE(out.find("+-+"), std::string::npos);
  for (unsigned char ch : out) EXPECT_LT(ch, 0x80);
}

}  // namespace
}  // namespace velt
