// Finding within a field: how a typed search is read, and where its text
// is found in a record, as tables.
#include "common/records/field_search.h"

#include <gtest/gtest.h>

#include <string>

namespace velt::tools {
namespace {

TEST(FieldSearch, ATypedSearchNamesAFieldOnlyInARecordFile) {
  struct Case {
    const char* typed;
    bool records;
    std::string text;
    const RecordField* field;
    bool noted;
  };
  // Only the first colon divides, so port:0:1 searches the port for 0:1. An unknown word such as
  // colour, or a field with no text after it, leaves the whole input as the text and adds a note.
  // 12, a b and an empty start do not look like field names and pass without one.
  const Case cases[] = {
      {"port:048", true, "048", &kRecordFields[3], false},
      {"PORT:048", true, "048", &kRecordFields[3], false},
      {"dept:SALES", true, "SALES", &kRecordFields[4], false},
      {"Network:corp-lan", true, "corp-lan", &kRecordFields[1], false},
      {"port:0:1", true, "0:1", &kRecordFields[3], false},
      {"port:048", false, "port:048", nullptr, false},
      {"colour:red", true, "colour:red", nullptr, true},
      {"colour:red", false, "colour:red", nullptr, false},
      {"port:", true, "port:", nullptr, true},
      {"12:30", true, "12:30", nullptr, false},
      {":048", true, ":048", nullptr, false},
      {"a b:c", true, "a b:c", nullptr, false},
      {"048", true, "048", nullptr, false},
  };
  for (const Case& c : cases) {
    const SearchText search = ReadSearchText(c.typed, c.records);
    EXPECT_EQ(search.text, c.text) << c.typed;
    // The addresses are compared, so the field must point into kRecordFields; an equal copy would
    // not do.
    EXPECT_EQ(search.field, c.field) << c.typed;
    EXPECT_EQ(!search.note.empty(), c.noted) << c.typed << ": " << search.note;
  }
}

// Name, network, cable, port and department at their columns, 048 in each.
std::string MakeRecord() {
  std::string record(kRecordWidth, ' ');
  const auto put = [&](const RecordField& field, std::string_view text) {
    // Columns count from 1 and string positions from 0, hence the one less. Replacing as many
    // characters as are put in keeps the record's width and the later columns.
    record.replace(static_cast<std::size_t>(field.first - 1), text.size(), text);
  };
  put(kUserField, "Al048 Smith");
  put(kNetworkField, "CORP-048");
  put(kCableField, "0481");
  put(kPortField, "048");
  put(kDepartmentField, "Sales048");
  return record;
}
const std::string kRecord = MakeRecord();

TEST(FieldSearch, ATextInAFieldIsFoundOnlyInsideItsColumns) {
  struct Case {
    const char* typed;
    std::size_t from;
    std::size_t found;
  };
  constexpr std::size_t npos = std::string_view::npos;
  // 048 stands at 2 in the name, 30 in the network, 49 in the cable, 55 in the port and 72 in the
  // department. The text "48 " does occur at 56, but its blank lies beyond the port's columns, so
  // it is not found.
  const Case cases[] = {
      {"048", 0, 2},      {"port:048", 0, 55},   {"port:048", 56, npos}, {"cable:048", 0, 49},
      {"net:048", 0, 30}, {"dept:048", 0, 72},   {"user:048", 3, npos},  {"dept:sales", 0, 67},
      {"user:048", 0, 2}, {"port:48 ", 0, npos}, {"port:0481", 0, npos}, {"cable:0481 ", 0, npos},
  };
  for (const Case& c : cases) {
    const TextMatcher matcher(ReadSearchText(c.typed, true), Encoding::PcText);
    EXPECT_EQ(matcher.FindIn(kRecord, c.from), c.found) << c.typed;
  }
  const TextMatcher port(ReadSearchText("port:048", true), Encoding::PcText);
  EXPECT_EQ(port.FindLastIn(kRecord, kRecord.size()), 55u);
  // The bound is exclusive: a search back from the hit at 55 does not return that hit again.
  EXPECT_EQ(port.FindLastIn(kRecord, 55), npos);
  EXPECT_EQ(port.FindIn(kRecord.substr(0, 56), 0), npos) << "the line ends inside the field";
  EXPECT_TRUE(port.Within(kRecord, 55));
  EXPECT_FALSE(port.Within(kRecord, 2));
  EXPECT_FALSE(port.Within(kRecord, 49));
}

TEST(FieldSearch, InUtf8TheFieldsColumnsAreCharacters) {
  // A name with two letters of two bytes each: every later field two bytes on.
  const std::string record = "J\xC3\xBCrgen M\xC3\xBCller" + kRecord.substr(13);
  // The name has 13 characters in 15 bytes and replaces 13 bytes, so the port's text moves from
  // byte 55 to 57 while its column stays the same.
  const TextMatcher port(ReadSearchText("port:048", true), Encoding::Utf8);
  EXPECT_EQ(port.FindIn(record, 0), 57u);
  EXPECT_TRUE(port.Within(record, 57));
  const TextMatcher user(ReadSearchText("user:M\xC3\x9CLLER", true), Encoding::Utf8);
  EXPECT_EQ(user.FindIn(record, 0), 8u);
  // Positions and lengths are in bytes: the first name takes 7 and the blank 1, so the surname
  // starts at 8, and its 6 letters take 7 bytes.
  EXPECT_EQ(user.Length(record, 8), 7u);
}

}  // namespace
}  // namespace velt::tools
