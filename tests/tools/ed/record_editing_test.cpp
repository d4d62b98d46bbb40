// The rules that keep a record's later fields where they are, as tables:
// a line and a key, the line it becomes.
#include "record_editing.h"

#include <gtest/gtest.h>

#include <string>

#include "records/record_layout.h"

namespace velt::ed {
namespace {

using tools::Encoding;

// Builds a record of kRecordWidth blanks with the values laid over it. The fields' first columns
// count from 1 and string positions from 0, hence the - 1. Each value replaces as many blanks as
// it has characters, so the later fields stay in place as long as a value fits its field.
std::string Record(std::string_view name, std::string_view net, std::string_view port, std::string_view dept) {
  std::string record(kRecordWidth, ' ');
  record.replace(static_cast<std::size_t>(kUserField.first - 1), name.size(), name);
  record.replace(static_cast<std::size_t>(kNetworkField.first - 1), net.size(), net);
  record.replace(static_cast<std::size_t>(kCableField.first - 1), 4, "0481");
  record.replace(static_cast<std::size_t>(kPortField.first - 1), port.size(), port);
  record.replace(static_cast<std::size_t>(kDepartmentField.first - 1), dept.size(), dept);
  return record;
}

// A record whose name, given in ASCII, is then written in UTF-8 with as
// many characters.
std::string Utf8Record(std::string_view ascii, std::string_view utf8) {
  // The bytes of the ASCII name are exchanged for those of the UTF-8 one, and the blanks after it
  // stay. "Muller" has 6 bytes and its UTF-8 form 7, so the record grows by a byte while its
  // columns, counted in characters, stay the same.
  return Record(ascii, "N", "1", "D").replace(0, ascii.size(), utf8);
}

// kSmith has blanks left in its name field to take up a shift; the name in kFullName has 24
// letters and fills columns 1 to 24, so nothing more fits.
const std::string kSmith = Record("Smith, John", "CORP-LAN", "048", "Sales");
const std::string kFullName = Record("Abcdefghijklmnopqrstuvwx", "CORP-LAN", "048", "Sales");

// The line after the edit; "full" for a refusal, "usual" for a line left
// to the ordinary keys.
std::string Applied(std::string line, const RecordEdit& edit) {
  if (edit.kind == RecordEdit::kFull) return "full";
  if (edit.kind == RecordEdit::kAsUsual) return "usual";
  // An edit is a single splice: count bytes at position at give way to edit.bytes. Positions are
  // in bytes, even where the column asked about counts characters.
  return line.replace(edit.at, edit.count, edit.bytes);
}

// column counts characters from 0, and columns is the width of the typed text, which can differ
// from its length in bytes: a combining mark has two bytes and width 0.
TEST(RecordEditing, TypingShiftsOnlyTheRestOfItsRegion) {
  struct Case {
    const char* what;
    std::string line;
    std::size_t column;
    std::string text;
    std::size_t columns;
    Encoding encoding;
    std::string after;
  };
  // Typing uses up blanks at the end of the region. "-" at column 27 turns CORP-LAN, which starts
  // at 25, into CO-RP-LAN, and the port stays at 55. A name of 23 letters has one blank left, so
  // two characters are refused whole. The blank at column 24 is a region of one column: it takes a
  // Q, and then refuses an R. A line that stops inside the field is left to the ordinary keys, but
  // 24 letters reach the field's last column and count as full.
  const Case cases[] = {
      {"at a name's start", kSmith, 0, "X", 1, Encoding::PcText, Record("XSmith, John", "CORP-LAN", "048", "Sales")},
      {"inside the network", kSmith, 27, "-", 1, Encoding::PcText, Record("Smith, John", "CO-RP-LAN", "048", "Sales")},
      {"in the department, the last field", kSmith, 67, "*", 1, Encoding::PcText,
       Record("Smith, John", "CORP-LAN", "048", "*Sales")},
      {"in a full field", kFullName, 3, "X", 1, Encoding::PcText, "full"},
      {"two characters where one blank is left", Record("Abcdefghijklmnopqrstuvw", "N", "1", "D"), 0, "ab", 2,
       Encoding::PcText, "full"},
      {"into the blank between two fields", kSmith, 24, "Q", 1, Encoding::PcText,
       kSmith.substr(0, 24) + "Q" + kSmith.substr(25)},
      {"into a gap that holds a character", kSmith.substr(0, 24) + "Q" + kSmith.substr(25), 24, "R", 1,
       Encoding::PcText, "full"},
      {"a mark that goes with the character before takes no blank", kFullName, 3, "\xCC\x81", 0, Encoding::Utf8,
       kFullName.substr(0, 3) + "\xCC\x81" + kFullName.substr(3)},
      {"after the last field", kSmith + "note", 80, "X", 1, Encoding::PcText, "usual"},
      {"where the line ends inside the field", "Smith", 2, "X", 1, Encoding::PcText, "usual"},
      {"past the line's end", "Smith", 10, "X", 1, Encoding::PcText, "usual"},
      {"a line that ends at the field's last column, full", std::string(24, 'a'), 5, "X", 1, Encoding::PcText, "full"},
      {"in UTF-8 the columns are characters", Utf8Record("Muller", "M\xC3\xBCller"), 1, "\xC3\xA9", 1, Encoding::Utf8,
       Utf8Record("Meuller", "M\xC3\xA9\xC3\xBCller")},
  };
  // The refusals come back as the words "full" and "usual", so one comparison serves for edits and
  // refusals alike.
  for (const Case& c : cases)
    EXPECT_EQ(Applied(c.line, TypeInRecord(c.line, c.column, c.text, c.columns, c.encoding)), c.after) << c.what;
}

// The reverse of typing: the rest of the region moves left and a blank fills its last column, so
// the next field does not move.
TEST(RecordEditing, DeletingPullsOnlyTheRestOfItsRegion) {
  struct Case {
    const char* what;
    std::string line;
    std::size_t column;
    Encoding encoding;
    std::string after;
  };
  // Deleting at column 55 makes the port "048" into "48" and a blank, with the department still at
  // 67. The "#" at column 40 lies between two fields, and deleting it gives back the plain kSmith.
  // In the UTF-8 case both bytes of the character at column 1 go and one blank comes in, which
  // leaves the same bytes as a record built with "Mller".
  const Case cases[] = {
      {"a name's first character", kSmith, 0, Encoding::PcText, Record("mith, John", "CORP-LAN", "048", "Sales")},
      {"in a full field", kFullName, 23, Encoding::PcText,
       Record("Abcdefghijklmnopqrstuvw", "CORP-LAN", "048", "Sales")},
      {"the port's first digit", kSmith, 55, Encoding::PcText, Record("Smith, John", "CORP-LAN", "48", "Sales")},
      {"a character between the fields", kSmith.substr(0, 40) + "#" + kSmith.substr(41), 40, Encoding::PcText, kSmith},
      {"where the line ends inside the field", "Smith", 1, Encoding::PcText, "usual"},
      {"after the last field", kSmith + "note", 79, Encoding::PcText, "usual"},
      {"in UTF-8 a character of two bytes", Utf8Record("Muller", "M\xC3\xBCller"), 1, Encoding::Utf8,
       Record("Mller", "N", "1", "D")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Applied(c.line, DeleteInRecord(c.line, c.column, c.encoding)), c.after) << c.what;
}

TEST(RecordEditing, TabGoesFromFieldToField) {
  struct Case {
    std::size_t column;
    std::optional<std::size_t> next, previous;
  };
  // Counted from 0, the fields start at 0, 25, 49, 55 and 67. Going back from inside a field leads
  // to its own start, as from 30 to 25, but from a start to the field before, as from 55 to 49.
  // The gap at 24 still goes back to 0. There is no next field from 67 on, and no previous one
  // from 0. A column far past the record, such as 500, goes back to the last field.
  const Case cases[] = {{0, 25, std::nullopt},
                        {10, 25, 0},
                        {24, 25, 0},
                        {25, 49, 0},
                        {30, 49, 25},
                        {49, 55, 25},
                        {55, 67, 49},
                        {60, 67, 55},
                        {67, std::nullopt, 55},
                        {77, std::nullopt, 67},
                        {500, std::nullopt, 67}};
  for (const Case& c : cases) {
    EXPECT_EQ(NextFieldStart(c.column), c.next) << c.column;
    EXPECT_EQ(PreviousFieldStart(c.column), c.previous) << c.column;
  }
}

}  // namespace
}  // namespace velt::ed
