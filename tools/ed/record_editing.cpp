/*
 * Works out which bytes of a line a keystroke replaces, so that columns beyond the current region
 * stay put. Typing and deleting first look for a bounded region and return the default `kAsUsual`
 * edit without one; otherwise they turn columns into byte offsets and describe one replacement
 * reaching the region's end. The caller's line is only read.
 */
#include "record_editing.h"

#include "common/text/text_characters.h"
#include "records/record_layout.h"

namespace velt::ed {

namespace {

// The region of a column counted from 0, when it has an end, and the line
// has a character at that end: only then can a shift reach the next region.
std::optional<RecordRegion> BoundedRegion(std::string_view line, std::size_t column, tools::Encoding encoding) {
  const RecordRegion region = RegionAtColumn(static_cast<long>(column) + 1);
  if (region.last == kNoLastColumn) return std::nullopt;
  const auto last = static_cast<std::size_t>(region.last);  // the column after it, from 0
  // With a last column of 8 this looks up column 7 from 0; a line of 7 characters ends before it,
  // so nothing is bounded.
  if (tools::LocateColumn(line, last - 1, encoding).byte >= line.size()) return std::nullopt;
  return region;
}

std::size_t ByteOf(std::string_view line, std::size_t column, tools::Encoding encoding) {
  return tools::LocateColumn(line, column, encoding).byte;
}

}  // namespace

RecordEdit TypeInRecord(std::string_view line, std::size_t column, std::string_view text, std::size_t columns,
                        tools::Encoding encoding) {
  const std::optional<RecordRegion> region = BoundedRegion(line, column, encoding);
  if (!region) return {};
  const auto end = static_cast<std::size_t>(region->last);
  if (end - column < columns) return {RecordEdit::kFull};
  const std::size_t from = ByteOf(line, column, encoding);
  // With `end` 8 and one column typed at 5, column 7 must be blank and is dropped, while 5 and 6
  // follow the new text. With `columns` 0 the tested piece is empty, so a combining mark is not
  // refused here.
  const std::size_t kept = ByteOf(line, end - columns, encoding);
  const std::size_t to = ByteOf(line, end, encoding);
  if (line.substr(kept, to - kept).find_first_not_of(' ') != std::string_view::npos) return {RecordEdit::kFull};
  std::string bytes(text);
  bytes += line.substr(from, kept - from);
  return {RecordEdit::kChange, from, to - from, std::move(bytes)};
}

RecordEdit DeleteInRecord(std::string_view line, std::size_t column, tools::Encoding encoding) {
  const std::optional<RecordRegion> region = BoundedRegion(line, column, encoding);
  if (!region) return {};
  const std::size_t from = ByteOf(line, column, encoding);
  const std::size_t next = tools::CharacterEnd(line, from, encoding);
  const std::size_t to = ByteOf(line, static_cast<std::size_t>(region->last), encoding);
  std::string bytes(line.substr(next, to - next));
  bytes += ' ';
  return {RecordEdit::kChange, from, to - from, std::move(bytes)};
}

std::optional<std::size_t> NextFieldStart(std::size_t column) {
  for (const RecordField& field : kRecordFields)
    if (static_cast<std::size_t>(field.first - 1) > column) return static_cast<std::size_t>(field.first - 1);
  return std::nullopt;
}

std::optional<std::size_t> PreviousFieldStart(std::size_t column) {
  // The last match wins, so the table must ascend; from inside a field this gives that field's own
  // start.
  std::optional<std::size_t> start;
  for (const RecordField& field : kRecordFields)
    if (static_cast<std::size_t>(field.first - 1) < column) start = static_cast<std::size_t>(field.first - 1);
  return start;
}

}  // namespace velt::ed
