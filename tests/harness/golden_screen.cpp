/*
 * Compares an area of video memory with a screen written as text and reports the differences. Both
 * sides become a Plane, rows of one string per cell with trailing blanks cut, so that comparing
 * them is plain vector equality: golden text passes through GoldenLines and CellsOf, the screen
 * through PlaneOf. ScreenDiff turns away an unusable golden first, then gathers the reports of
 * CompareText, CompareAttrs and MonochromeDiff. CheckShape has to pass before two planes are
 * compared, since Listing and DifferingRows index both with the screen's row numbers.
 */
#include "harness/golden_screen.h"

#include <algorithm>
#include <cstdio>

#include "base/cp437.h"
#include "harness/monochrome_screen.h"

namespace velt::test {

namespace {

using Row = std::vector<std::string>;  // one string per cell
using Plane = std::vector<Row>;

// The codes an attribute the legend lacks is shown by, in this order.
constexpr std::string_view kSpareCodes =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!$%&*+-/:;<=>?@^_~";

// Both sides of a comparison go through this, or rows that look alike would differ in length. Only
// a cell of exactly one space counts as blank; a no-break space stays.
void TrimBlanks(Row& row) {
  while (!row.empty() && row.back() == " ") row.pop_back();
}

std::string Joined(const Row& row) {
  std::string line;
  for (const std::string& cell : row) line += cell;
  return line;
}

std::string Lines(const Plane& plane) {
  std::string text;
  for (const Row& row : plane) text += Joined(row) + "\n";
  return text;
}

// Calls `cellText` with 1-based screen coordinates, not offsets into the area: row 5 with 4 rows
// visits rows 5 to 8.
template <class CellText>
Plane PlaneOf(ScreenArea area, CellText cellText) {
  Plane plane;
  for (int r = area.row; r < area.row + area.rows; ++r) {
    Row row;
    for (int c = area.col; c < area.col + area.cols; ++c) row.push_back(cellText(r, c));
    TrimBlanks(row);
    plane.push_back(std::move(row));
  }
  return plane;
}

Plane ScreenText(const Video& video, ScreenArea area) {
  return PlaneOf(area,
                 [&](int r, int c) { return std::string(Cp437Utf8(static_cast<unsigned char>(video.CharAt(r, c)))); });
}

// The first entry with `attr` wins. The pointer leads into `legend`, so it must not be kept while
// entries are added there.
const AttrCode* CodeOfAttr(const AttrLegend& legend, int attr) {
  for (const AttrCode& entry : legend)
    if (entry.attr == attr) return &entry;
  return nullptr;
}

bool Listed(const AttrLegend& legend, char code) {
  return std::any_of(legend.begin(), legend.end(), [&](const AttrCode& e) { return e.code == code; });
}

// `legend` and, after it, a spare code for each attribute of the area that
// it lacks, in the order they are first met.
AttrLegend Extended(const Video& video, const AttrLegend& legend, ScreenArea area) {
  // Additions go to the end, so entries from index legend.size() on are the ones the test did not
  // list; CompareAttrs relies on that. Codes already listed are skipped: with '0' in the legend,
  // the first attribute it lacks is shown as '1'.
  AttrLegend all = legend;
  std::size_t spare = 0;
  for (int r = area.row; r < area.row + area.rows; ++r)
    for (int c = area.col; c < area.col + area.cols; ++c) {
      // Looks in `all` rather than `legend`, so an attribute met again keeps the spare code it was
      // given.
      if (CodeOfAttr(all, video.AttrAt(r, c)) != nullptr) continue;
      while (spare < kSpareCodes.size() && Listed(all, kSpareCodes[spare])) ++spare;
      // When the spare codes run out, the remaining attributes share '?'.
      all.push_back({spare < kSpareCodes.size() ? kSpareCodes[spare++] : '?', video.AttrAt(r, c)});
    }
  return all;
}

// `all` must cover every attribute in the area, as the result of Extended does, because the
// pointer from CodeOfAttr is used without a null check.
Plane ScreenAttrs(const Video& video, const AttrLegend& all, ScreenArea area) {
  return PlaneOf(area, [&](int r, int c) { return std::string(1, CodeOfAttr(all, video.AttrAt(r, c))->code); });
}

// The rows of a golden plane: a newline just inside either quote is no row.
std::vector<std::string_view> GoldenLines(std::string_view text) {
  // At most one newline goes from each end, so further ones are blank rows: "\nab\n\n" yields the
  // rows "ab" and "".
  if (text.starts_with('\n')) text.remove_prefix(1);
  if (text.ends_with('\n')) text.remove_suffix(1);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    // On the last line `end` is npos, and the huge count that results makes substr take whatever
    // is left.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// One cell per UTF-8 character.
Row CellsOf(std::string_view line) {
  Row row;
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    // The lead byte gives the length: the box corner "┌" is E2 94 8C, and E2 means 3 bytes. A
    // character cut off at the end of the line yields the bytes that remain, as substr clamps.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    row.emplace_back(line.substr(i, length));
    i += length;
  }
  TrimBlanks(row);
  return row;
}

std::string Hex(int attr) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", attr & 0xFF);
  return text;
}

// "'W' 1F (15 on 1)".
std::string Describe(const AttrCode& entry) {
  char text[40];
  // The low four bits are the foreground, the next three the background and the top one blinking:
  // 9F reads "15 on 1, blinking".
  std::snprintf(text, sizeof text, "'%c' %02X (%d on %d%s)", entry.code, entry.attr & 0xFF, entry.attr & 0x0F,
                (entry.attr >> 4) & 0x07, (entry.attr & 0x80) != 0 ? ", blinking" : "");
  return text;
}

// What is wrong with a golden plane: its rows against the area and, for
// attributes, its codes against the legend.
std::string CheckShape(const char* name, const Plane& golden, ScreenArea area, const AttrLegend* legend) {
  // A wrong number of rows ends the check here, as the row-by-row messages below would be
  // misleading.
  if (static_cast<int>(golden.size()) != area.rows)
    return "the golden " + std::string(name) + " plane has " + std::to_string(golden.size()) + " rows, the area " +
           std::to_string(area.rows) + "\n";
  std::string problems;
  for (std::size_t r = 0; r < golden.size(); ++r) {
    const std::string row = std::to_string(area.row + static_cast<int>(r));
    // Only rows that are too wide are faults; a narrower one has merely lost its trailing blanks
    // or left them out.
    if (static_cast<int>(golden[r].size()) > area.cols)
      problems += "golden " + std::string(name) + " row " + row + " is wider than the area's " +
                  std::to_string(area.cols) + " columns\n";
    if (legend == nullptr) continue;
    // A legend code is a single char, so a multi-byte UTF-8 character is always refused. A space
    // inside a row is refused too unless the legend has ' '.
    for (const std::string& cell : golden[r])
      if (cell.size() != 1 || !Listed(*legend, cell[0]))
        problems += "golden attribute row " + row + ": '" + cell + "' is not in the legend\n";
  }
  return problems;
}

std::string CheckLegend(const AttrLegend& legend) {
  std::string problems;
  // Taking j below i looks at each pair once. Repeats make a plane ambiguous: a code given twice
  // would let one attribute pass for another, and for an attribute named twice CodeOfAttr would
  // only ever return the first code.
  for (std::size_t i = 0; i < legend.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      if (legend[i].code == legend[j].code)
        problems += "the legend gives '" + std::string(1, legend[i].code) + "' twice\n";
      if (legend[i].attr == legend[j].attr)
        problems += "the legend names attribute " + Hex(legend[i].attr) + " twice\n";
    }
  return problems;
}

Row Padded(const Row& row, std::size_t width) {
  Row padded = row;
  // The max keeps resize from cutting a row that is longer than `width`.
  padded.resize(std::max(width, row.size()), " ");
  return padded;
}

// Every row of the area: the ones that agree once, the others as the
// golden's and the screen's with carets under the cells that differ.
std::string Listing(const Plane& golden, const Plane& screen, int firstRow) {
  std::string text;
  for (std::size_t r = 0; r < screen.size(); ++r) {
    char number[16];
    std::snprintf(number, sizeof number, "%2d |", firstRow + static_cast<int>(r));
    if (golden[r] == screen[r]) {
      text += std::string("   ") + number + Joined(screen[r]) + "\n";
      continue;
    }
    // The rows were trimmed separately and may differ in length, so both are padded before being
    // compared cell by cell: golden "ab" against screen "abc" gives width 3 and a caret under the
    // third cell.
    const std::size_t width = std::max(golden[r].size(), screen[r].size());
    const Row g = Padded(golden[r], width);
    const Row s = Padded(screen[r], width);
    std::string carets;
    for (std::size_t c = 0; c < width; ++c) carets += g[c] == s[c] ? ' ' : '^';
    while (carets.ends_with(' ')) carets.pop_back();
    text += std::string(" - ") + number + Joined(golden[r]) + "\n";
    text += std::string(" + ") + number + Joined(screen[r]) + "\n";
    // Seven spaces match the three of " - " and the four of a two-digit row number with its " |",
    // which puts the carets under their cells.
    text += "       " + carets + "\n";
  }
  return text;
}

// "row 6 differs", "rows 6, 8 differ".
std::string DifferingRows(const Plane& golden, const Plane& screen, int firstRow) {
  std::string rows;
  int count = 0;
  for (std::size_t r = 0; r < screen.size(); ++r)
    if (golden[r] != screen[r]) {
      rows += (count++ == 0 ? "" : ", ") + std::to_string(firstRow + static_cast<int>(r));
    }
  // Called only for planes that differ, so the count is at least 1.
  return count == 1 ? "row " + rows + " differs" : "rows " + rows + " differ";
}

std::string CompareText(const Video& video, const GoldenScreen& golden) {
  Plane expected;
  for (std::string_view line : GoldenLines(golden.text)) expected.push_back(CellsOf(line));
  if (std::string problems = CheckShape("text", expected, golden.area, nullptr); !problems.empty()) return problems;
  const Plane screen = ScreenText(video, golden.area);
  if (expected == screen) return "";
  return "text plane, " + DifferingRows(expected, screen, golden.area.row) + " (- golden, + screen):\n" +
         Listing(expected, screen, golden.area.row);
}

std::string CompareAttrs(const Video& video, const GoldenScreen& golden) {
  Plane expected;
  for (std::string_view line : GoldenLines(golden.attrs)) expected.push_back(CellsOf(line));
  // Legend and shape faults are reported together, and the screen is not compared until both are
  // gone.
  std::string problems = CheckLegend(golden.legend);
  problems += CheckShape("attribute", expected, golden.area, &golden.legend);
  if (!problems.empty()) return problems;
  // The screen is drawn with the extended legend so that an attribute the test did not list still
  // has a code to show.
  const AttrLegend all = Extended(video, golden.legend, golden.area);
  const Plane screen = ScreenAttrs(video, all, golden.area);
  if (expected == screen) return "";
  std::string legend = "legend:";
  // The first index past the golden's own legend starts the list of added codes; with an empty
  // legend that is index 0.
  for (std::size_t i = 0; i < all.size(); ++i)
    legend += (i == golden.legend.size() ? "; not in the legend: " : i == 0 ? " " : ", ") + Describe(all[i]);
  return "attribute plane, " + DifferingRows(expected, screen, golden.area.row) + " (- golden, + screen); " + legend +
         "\n" + Listing(expected, screen, golden.area.row);
}

bool OnScreen(ScreenArea a) {
  // The last row is row + rows - 1, so row 5 with 4 rows ends at row 8, which may equal
  // kScreenRows.
  return a.rows >= 1 && a.cols >= 1 && a.row >= 1 && a.col >= 1 && a.row + a.rows - 1 <= kScreenRows &&
         a.col + a.cols - 1 <= kScreenCols;
}

std::string AreaName(ScreenArea a) {
  return "rows " + std::to_string(a.row) + "-" + std::to_string(a.row + a.rows - 1) + ", columns " +
         std::to_string(a.col) + "-" + std::to_string(a.col + a.cols - 1);
}

}  // namespace

std::string TextPlane(const Video& video, ScreenArea area) { return Lines(ScreenText(video, area)); }

std::string AttrPlane(const Video& video, const AttrLegend& legend, ScreenArea area) {
  return Lines(ScreenAttrs(video, Extended(video, legend, area), area));
}

std::string ScreenDiff(const Video& video, const GoldenScreen& golden) {
  // Comes before all else because the comparisons read the screen at the area's coordinates, and
  // MonochromeScreen::At indexes its cells without a range check.
  if (!OnScreen(golden.area)) return "the golden's area, " + AreaName(golden.area) + ", is not on the screen\n";
  // Without this, a golden that states nothing could pass on the monochrome check alone.
  if (golden.text.empty() && golden.attrs.empty()) return "the golden has neither a text nor an attribute plane\n";
  std::string report;
  if (!golden.text.empty()) report += CompareText(video, golden);
  if (!golden.attrs.empty()) report += CompareAttrs(video, golden);
  // Runs whichever planes the golden gives, so a screen that matches in colour can still fail
  // here.
  if (const std::string mono = MonochromeDiff(video, golden.area); !mono.empty())
    report += "on a terminal without colours:\n" + mono;
  if (report.empty()) return report;
  return AreaName(golden.area) + ", against the golden:\n" + report;
}

}  // namespace velt::test
