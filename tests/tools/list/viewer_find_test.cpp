// Whole runs of the viewer: F finds a string, F1 shows the help window.
#include <gtest/gtest.h>

#include <ostream>

#include "list_harness.h"
#include "list_screens.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

// Runs the viewer on three small files, types searches into its prompt and checks where the view
// lands, which cells are lit and what the key row says; the last tests do the same for the help
// window. `Find` turns a string into the keys that search for it and `FindKeys` says how many
// those are, so that a test can pick the right screen out of `run.waits`. Searches share state
// within a run: the last string, its direction and the line at the top decide what the next one
// finds, so the order of the keys in a script matters.
class ViewerFind : public ::testing::Test {
 protected:
  void SetUp() override {
    files = {folder.Write("A", NumberedLines("A", 50)), folder.Write("B", NumberedLines("B", 30)),
             folder.Write("C", "first\n\tTabbed Needle here\nlast\n")};
  }
  static std::string Top(const Video& screen) { return screen.Text(kFirstTextRow, 1, 12); }
  std::vector<std::string> Find(const std::string& text) { return Join({{"F"}, Keys(text), {key::Enter}}); }
  // The wait after the keys of Find(text), from the start.
  static std::size_t FindKeys(const std::string& text) { return text.size() + 2; }

  TempFolder folder;
  std::vector<std::string> files;
  ListRun run;
};

TEST_F(ViewerFind, FindsWithoutRegardToCaseAndMarksTheMatch) {
  ASSERT_FALSE(run.Run(files, Find("LINE 2")));
  const Video& prompt = run.waits.at(7);  // "F" and six characters typed
  EXPECT_SCREEN(prompt,
                {.area = kKeyRowArea, .text = " Find: LINE 2", .attrs = kStatusRowAttrs, .legend = kListLegend});
  // " Find: " takes 7 cells and the string 6, so the cursor stands behind them in column 14.
  EXPECT_EQ(prompt.CursorRow(), kKeyRow);
  EXPECT_EQ(prompt.CursorCol(), 14);
  // The line found at the top, the match marked; "A line 3" has none.
  const Video& found = run.waits.back();
  EXPECT_SCREEN(found, {.area = {kFirstTextRow, 1, 2, 80},
                        .text = R"(
A line 2
A line 3
)",
                        .attrs = R"(
..mmmmmm........................................................................
................................................................................
)",
                        .legend = kListLegend});
  EXPECT_SCREEN(found, {.area = kKeyRowArea, .text = kKeyRowText, .attrs = kKeyRowAttrs, .legend = kListLegend});
}

TEST_F(ViewerFind, FThenEnterFindsTheNextMatchOnIntoTheNextFiles) {
  ASSERT_FALSE(
      run.Run(files, Join({Find("line 2"), {"F", key::Enter}, {"f", key::Enter}, Find("b line 7"), Find("needle")})));
  std::vector<std::string> tops;
  // Screens with the prompt open are left out, which leaves the first screen and one for each of
  // the five searches.
  for (const Video& screen : run.waits)
    if (screen.Text(kKeyRow, 1, 7) != " Find: ") tops.push_back(Top(screen));
  ASSERT_EQ(tops.size(), 6u);
  EXPECT_EQ(tops[1], "A line 2    ");
  EXPECT_EQ(tops[2], "A line 20   ");
  EXPECT_EQ(tops[3], "A line 21   ");
  EXPECT_EQ(tops[4], "B line 7    ");
  EXPECT_NE(run.waits.back().RowText(kStatusRow).find("file 3 of 3"), std::string::npos);
  // The line with the match goes to the top, the tab expanded.
  EXPECT_SCREEN(run.waits.back(),
                {.area = {kFirstTextRow, 1, 1, 80},
                 .text = "        Tabbed Needle here",
                 .attrs = "...............mmmmmm...........................................................",
                 .legend = kListLegend});
  EXPECT_EQ(run.ShortTones(), 0);
}

TEST_F(ViewerFind, SearchStartsAtTheTopLineShownAndDoesNotGoBack) {
  ASSERT_FALSE(run.Run(files, Join({{key::PgDn}, Find("a line 24"), Find("a line 3")})));
  EXPECT_EQ(Top(run.waits.at(12)), "A line 24   ");  // the top line itself counts
  EXPECT_EQ(Top(run.waits.back()), "A line 30   ");  // onwards from there, not back to line 3
}

TEST_F(ViewerFind, NotFoundSaysSoAndLeavesTheViewAsItWas) {
  ASSERT_EQ(run.Run(files, Join({{key::PgDn}, Find("a line 1 "), {key::Down}, {"x"}})), 0);
  const auto& w = run.waits;
  const Video& before = w.at(1);
  // The "x" leaves, so no wait follows it: the last wait is the one after Down, and the one before
  // it shows the message.
  const Video& after = w.at(w.size() - 2);
  EXPECT_SCREEN(
      after,
      {.area = kKeyRowArea, .text = R"( "a line 1 " not found)", .attrs = kStatusRowAttrs, .legend = kListLegend});
  for (int row = kStatusRow; row < kKeyRow; ++row) EXPECT_EQ(after.RowText(row), before.RowText(row)) << row;
  // The next key is taken as usual and the key row comes back.
  EXPECT_EQ(Top(w.back()), "A line 25   ");
  EXPECT_NE(w.back().RowText(kKeyRow).find("F1 Help"), std::string::npos);
}

TEST_F(ViewerFind, EscAndEmptyStringAskNothingAndBackspaceEdits) {
  ASSERT_FALSE(run.Run(files, Join({{"F", "q", key::Esc},
                                    {"F", key::Enter},
                                    {"F", "b", "z", key::Backspace, " ", "l", "i", "n", "e", " ", "3", key::Backspace,
                                     "9", key::Enter}})));
  EXPECT_EQ(run.waits.at(3).Cells(), run.waits.at(0).Cells());
  EXPECT_EQ(run.waits.at(5).Cells(), run.waits.at(0).Cells());
  EXPECT_EQ(Top(run.waits.back()), "B line 9    ");
}

TEST_F(ViewerFind, OfferedStringIsReplacedByTyping) {
  ASSERT_FALSE(run.Run(files, Join({Find("line 4"), Find("b line 3")})));
  EXPECT_EQ(Top(run.waits.back()), "B line 3    ");
}

// Every match on the screen is lit, the one found in a colour of its own.
TEST_F(ViewerFind, EveryMatchOnTheScreenIsLitTheOneFoundApart) {
  ASSERT_FALSE(run.Run(files, Join({Find("LINE 2"), {key::Down}})));
  // "A line 2" at the top, then 3 to 24: 20 to 24 hold the string too.
  const Video& found = run.waits.at(FindKeys("LINE 2"));
  EXPECT_SCREEN(found, {.area = {kFirstTextRow, 1, kTextRows, 12},
                        .text = R"(
A line 2
A line 3
A line 4
A line 5
A line 6
A line 7
A line 8
A line 9
A line 10
A line 11
A line 12
A line 13
A line 14
A line 15
A line 16
A line 17
A line 18
A line 19
A line 20
A line 21
A line 22
A line 23
A line 24
)",
                        .attrs = R"(
..mmmmmm....
............
............
............
............
............
............
............
............
............
............
............
............
............
............
............
............
............
..oooooo....
..oooooo....
..oooooo....
..oooooo....
..oooooo....
)",
                        .legend = kListLegend});
  // A line on, the one found has gone by; the others stay lit, and so does
  // line 25 as it comes in.
  const Video& down = run.waits.back();
  for (int row = kFirstTextRow; row < kKeyRow; ++row) {
    const bool lit = down.Text(row, 1, 9).starts_with("A line 2") && down.Text(row, 9, 1) != " ";
    for (int col = 1; col <= 12; ++col)
      EXPECT_EQ(down.AttrAt(row, col), lit && col >= 3 && col <= 8 ? kOtherMatchAttr : kTextAttr)
          << down.RowText(row) << " col " << col;
  }
}

// ESC puts the lit matches out; once none is lit, ESC leaves as ever.  A
// new search puts out those of the search before.
TEST_F(ViewerFind, EscOrANewSearchPutsTheMatchesOut) {
  ASSERT_EQ(run.Run(files, Join({Find("line 2"), {key::Esc}, Find("line 3"), {key::Esc, key::Esc, "never"}})), 0);
  // Counts the cells in the text rows with an attribute other than that of plain text, whichever
  // match colour they have.
  const auto lit = [](const Video& screen) {
    int cells = 0;
    for (int row = kFirstTextRow; row < kKeyRow; ++row)
      for (int col = 1; col <= kScreenCols; ++col) cells += screen.AttrAt(row, col) != kTextAttr;
    return cells;
  };
  // 8 keys make the first search, ESC is the 9th, and the second search ends at wait 9 + 8 = 17.
  const std::size_t first = FindKeys("line 2");
  EXPECT_EQ(lit(run.waits.at(first)), 6 * 6);  // lines 2 and 20 to 24
  EXPECT_EQ(lit(run.waits.at(first + 1)), 0);
  EXPECT_EQ(Top(run.waits.at(first + 1)), "A line 2    ");  // the view stays
  const Video& second = run.waits.at(first + 1 + FindKeys("line 3"));
  EXPECT_EQ(Top(second), "A line 3    ");
  EXPECT_EQ(lit(second), 6);  // "line 3" once, on its own line: none of "line 2"
  EXPECT_EQ(run.keyboard.keys.size(), 1u);
  EXPECT_EQ(run.ShortTones(), 0);
}

// One row of the table below: a script run on the three files of the fixture and the state it must
// end in. `file` counts from 0, unlike the number in the status row.
struct SearchCase {
  const char* name;
  Script keys;
  std::string top;  // the first text row after them, 12 cells
  std::size_t file;
  std::string message;  // what the key row starts with; "" for the keys
};

// GoogleTest finds this by the type of its argument and prints the name in failure messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// `ViewerFind` is a `Test` already, so only the parameter interface is added; `TestWithParam`
// would bring in a second `Test` base.
class Searches : public ViewerFind, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Searches, LeadToTheView) {
  const SearchCase& c = GetParam();
  ASSERT_FALSE(run.Run(files, c.keys));
  EXPECT_EQ(Top(run.waits.back()), c.top);
  EXPECT_EQ(run.viewer->FileNumber(), c.file);
  const std::string row = run.waits.back().RowText(kKeyRow);
  // Without a message the usual key row must be back, which also proves that the prompt has
  // closed.
  if (c.message.empty())
    EXPECT_NE(row.find("F1 Help"), std::string::npos) << row;
  else
    EXPECT_EQ(row.substr(0, c.message.size()), c.message) << row;
  EXPECT_EQ(run.ShortTones(), 0);
}

// `first` and the string, then Enter.
Script Asked(const char* first, const std::string& text) { return Join({{first}, Keys(text), {key::Enter}}); }

INSTANTIATE_TEST_SUITE_P(
    Keys, Searches,
    ::testing::Values(
        SearchCase{"SlashFindsForwards", Asked("/", "line 3"), "A line 3    ", 0, ""},
        SearchCase{"NFindsAgainTheSameWay", Join({Asked("/", "line 2"), {"n", "n"}}), "A line 21   ", 0, ""},
        SearchCase{"CapitalNTheOtherWay", Join({Asked("/", "line 2"), {"n", "n", "N"}}), "A line 20   ", 0, ""},
        SearchCase{"QuestionMarkFindsBackwardsFromTheTopLine", Join({{key::PgDn, key::PgDn}, Asked("?", "line 3")}),
                   "A line 39   ", 0, ""},
        SearchCase{"NAfterQuestionMarkGoesOnBackwards",
                   Join({{key::PgDn, key::PgDn}, Asked("?", "line 3"), {"n", "n"}}), "A line 37   ", 0, ""},
        SearchCase{"CapitalNAfterQuestionMarkGoesForwards",
                   Join({{key::PgDn, key::PgDn}, Asked("?", "line 3"), {"n", "N"}}), "A line 39   ", 0, ""},
        SearchCase{"BackwardsIntoTheFileBefore", Join({{":", "n"}, Asked("?", "a line 49")}), "A line 49   ", 0, ""},
        SearchCase{"BackwardsFromTheFirstLineFindsNothing", Asked("?", "line"), "A line 1    ", 0,
                   " \"line\" not found above this line"},
        SearchCase{"BackwardsPastTheFirstMatch", Join({Asked("F", "line 1"), {"N"}}), "A line 1    ", 0,
                   " \"line 1\" not found above this line"},
        SearchCase{"FThenEnterFindsForwardsAfterABackwardSearch",
                   Join({{key::End}, Asked("?", "line 4"), {"F", key::Enter}}), "A line 40   ", 0, ""},
        SearchCase{"BackwardsFromTheMatchFoundIntoTheFileBefore", Join({Asked("F", "b line 1"), {"N"}}), "B line 1    ",
                   1, " \"b line 1\" not found above"},
        SearchCase{"NWithNothingToFindAgain", {"n"}, "A line 1    ", 0, " Nothing to find again yet"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerFind, TheBackwardPromptSaysSo) {
  // The keys run out while the prompt is open, so the last screen kept shows it with "x" typed.
  ASSERT_FALSE(run.Run(files, {"?", "x"}));
  EXPECT_SCREEN(run.waits.back(),
                {.area = kKeyRowArea, .text = " Find backwards: x", .attrs = kStatusRowAttrs, .legend = kListLegend});
}

TEST_F(ViewerFind, HelpWindowIsFramedWithAShadowAndClosingRestoresTheScreen) {
  // Waits 1 to 4 are the second page, the help over it, the page after the window is closed, and
  // the view one line down.
  ASSERT_FALSE(run.Run(files, {key::PgDn, key::F1, key::PgDn, key::Down}));
  const auto& w = run.waits;
  // Rows 2 to 22 from column 3: the window, its title, every key, the
  // prompt on the bottom frame, and the shadow left of it and below it.
  EXPECT_SCREEN(w.at(2), {.area = {2, 3, 21, 77},
                          .text = R"(
li┌─────────────────────────────── LIST Help ───────────────────────────────┐
  │                                                                         │
  │  PgDn Space Ctrl-V    next page; from the last, the next file           │
  │  PgUp b Alt-V         page before; from the first, the file before      │
  │  Down j Enter, Up k   one line down or up                               │
  │  Left, Right          sideways, for long lines                          │
  │  Home g <, End G >    first or last page of the file                    │
  │  NUMBER g or G        line NUMBER; NUMBER % goes that share of the way  │
  │  F f /, ?             find a string, in any case, from the top line     │
  │                       shown onwards (? backwards), on into the other    │
  │                       files; F then Enter finds the next one            │
  │  n, N                 find it again the same way, or the other way      │
  │  :n, :p               the next or the previous file                     │
  │  L l, R r             line numbers, the record ruler: shown or not      │
  │  T t                  follow the end of a growing file; any key stops   │
  │  F1 h H               this help                                         │
  │  ESC                  stops a search; puts out the lit matches          │
  │  X x q Q, ESC         leave LIST (ESC once no match is lit)             │
  │                                                                         │
  └─ Press any key to continue. ────────────────────────────────────────────┘

)",
                          .attrs = R"(
..hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
###########################################################################..
)",
                          .legend = kListLegend});
  // The key that closes the window does nothing else.
  EXPECT_EQ(w.at(3).Cells(), w.at(1).Cells());
  EXPECT_EQ(Top(w.at(4)), "A line 25   ");
  // Checks that closing took the window off the stack of windows, not just off the screen.
  EXPECT_EQ(run.windows.Count(), 0);
  EXPECT_EQ(run.ShortTones(), 0);
}

// h and H open the same window as F1.
TEST_F(ViewerFind, HAndCapitalHOpenTheHelpToo) {
  // One run with F1 gives the screen that both letters are compared with.
  ListRun f1;
  ASSERT_FALSE(f1.Run(files, {key::F1}));
  for (const std::string help : {"h", "H"}) {
    ListRun r;
    // "x" leaves the viewer elsewhere, but here it must only close the window: the run has to end
    // without a status, with the first screen back at wait 2.
    ASSERT_FALSE(r.Run(files, {help, "x"}));
    EXPECT_EQ(r.waits.at(1).Cells(), f1.waits.at(1).Cells()) << help;
    EXPECT_EQ(r.waits.at(2).Cells(), r.waits.at(0).Cells()) << help;
  }
}

}  // namespace
}  // namespace velt::list::test
