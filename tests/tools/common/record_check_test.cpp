// The record check: the file's own shape decides, the regions between the
// fields are never wrong by themselves, and the result is the same on any
// number of threads and pieces, for LF and CR LF, in both readings.
#include "common/records/record_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "records/record_layout.h"

namespace velt::tools {
namespace {

// Builds one line without its ending: blanks over the whole width, then each text at its field's
// first column. A text longer than its field would run on into the columns after it.
std::string Record(std::string_view name, std::string_view net, std::string_view cable, std::string_view port,
                   std::string_view dept) {
  std::string record(kRecordWidth, ' ');
  const auto put = [&](const RecordField& field, std::string_view text) {
    // Columns count from 1 and string positions from 0. Replacing as many characters as are put in
    // keeps the record's width.
    record.replace(static_cast<std::size_t>(field.first - 1), text.size(), text);
  };
  put(kUserField, name);
  put(kNetworkField, net);
  put(kCableField, cable);
  put(kPortField, port);
  put(kDepartmentField, dept);
  return record;
}

// 300 records, names all different, of lengths 8 to 21 with fewer as they
// grow (the tail of the user field: column 21 is used by one record),
// networks of up to 11 characters, departments of up to 11.
std::vector<std::string> Sample() {
  static const char* kNets[] = {"CORP-LAN", "hq_backbone", "sales-net", "Ops-LAN"};
  static const char* kDepts[] = {"Engineering", "Sales", "R&D", "Accounting"};
  std::vector<std::string> records;
  for (int i = 0; i < 300; ++i) {
    // "User1000" has 8 characters, so the names come out 8, 11, 14, 17, 19 and 21 long, in 200,
    // 60, 25, 10, 4 and 1 records.
    const int extra = i < 200 ? 0 : i < 260 ? 3 : i < 285 ? 6 : i < 295 ? 9 : i < 299 ? 11 : 13;
    std::string name = "User" + std::to_string(1000 + i) + std::string(static_cast<std::size_t>(extra), 'x');
    char cable[8], port[8];
    std::snprintf(cable, sizeof cable, "%04d", i * 7 % 10000);
    std::snprintf(port, sizeof port, "%03d", i % 1000);
    records.push_back(Record(name, kNets[i % 4], cable, port, kDepts[i % 3]));
  }
  return records;
}

// The last line gets its ending too; a test that wants a file without one cuts it off itself.
std::string Joined(const std::vector<std::string>& lines, std::string_view ending = "\n") {
  std::string text;
  for (const std::string& line : lines) (text += line) += ending;
  return text;
}

// Pieces of 512 bytes make records cross from one piece to the next even in plain cases. No stop
// is asked for here, so a missing result is a failure, and the empty check returned then lets the
// test go on without reading an empty optional.
RecordCheck Check(std::string_view text, Encoding encoding = Encoding::PcText, unsigned threads = 3,
                  std::size_t piece = 512) {
  const std::optional<RecordCheck> check = CheckRecords(RecordBytes(text, piece), encoding, threads);
  EXPECT_TRUE(check.has_value());
  return check ? *check : RecordCheck{};
}

// The records that break the shape, and why.
std::map<std::size_t, std::uint8_t> Breaking(const RecordCheck& check) {
  // Only records with a fault are entered, so comparing the whole map also shows that no other
  // record was blamed.
  std::map<std::size_t, std::uint8_t> found;
  for (std::size_t r = 0; r < check.Records(); ++r)
    if (check.FaultsOf(r) != 0) found[r] = check.FaultsOf(r);
  return found;
}

TEST(RecordCheck, TheSampleKeepsItsShapeAndTheTailOfAFieldIsNoFault) {
  const RecordCheck check = Check(Joined(Sample()));
  EXPECT_EQ(check.Records(), 300u);
  EXPECT_EQ(check.Breaking(), 0u) << "first: " << (Breaking(check).empty() ? 0 : Breaking(check).begin()->first);
  EXPECT_EQ(check.Shape().usualLength, kRecordWidth);
}

TEST(RecordCheck, EachWayOfBreakingTheShapeIsFoundInItsRecordAlone) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> change;
    std::map<std::size_t, std::uint8_t> breaking;
  };
  // Positions in the lambdas count from 0, so r[10][40] is column 41, in the gap between network
  // and cable. The blank put into record 20 makes it one too long and moves the last cable digit
  // from column 53 to 54, outside its field. In record 1 the network moves to columns 27 to 37,
  // one past its end, and the pop_back keeps the length, so only the stray character is found.
  const Case cases[] = {
      {"a character between the fields", [](auto& r) { r[10][40] = '#'; }, {{10, kStrayCharacter}}},
      {"a tab between the fields, which is no blank", [](auto& r) { r[11][44] = '\t'; }, {{11, kStrayCharacter}}},
      {"a tab for a blank inside a name moves nothing", [](auto& r) { r[12][10] = '\t'; }, {}},
      {"a stray blank typed into a name shifts the rest right",
       [](auto& r) { r[20].insert(3, " "); },
       {{20, kOverlong | kStrayCharacter}}},
      {"a character deleted from a name shifts the network into the gap",
       [](auto& r) { r[21].erase(2, 1); },
       {{21, kStrayCharacter}}},
      {"a shifted network of eleven characters reaches the gap",
       // clang-format off
       [](auto& r) { r[1].insert(25, " "); r[1].pop_back(); }, {{1, kStrayCharacter}}},
      // clang-format on
      {"a blank user name", [](auto& r) { r[30].replace(0, 24, std::string(24, ' ')); }, {{30, kNoUserName}}},
      {"an empty line", [](auto& r) { r[31].clear(); }, {{31, kNoUserName}}},
      {"two records with one name, in either case",
       // clang-format off
       [](auto& r) { r[200].replace(0, 11, "user1040xyz"); r[40].replace(0, 11, "USER1040XYZ"); },
       {{40, kSharedUserName}, {200, kSharedUserName}}},
      {"text in a region many records use is never wrong",
       [](auto& r) { for (std::size_t i = 0; i < r.size(); i += 20) r[i].replace(60, 5, "note!"); }, {}},
      {"one name in a hundred a character longer is the field's own", [](auto& r) {
         // Records 0, 100 and 200 get a letter in column 23, beyond the longest sample name of 21
         // but still inside the 24 columns of the user field.
         for (std::size_t i = 0; i < r.size(); i += 100) r[i][22] = 'L';
       }, {}},
      {"notes between the fields that get rarer as they get longer",
       [](auto& r) {
         // The notes start in column 39 and are 2 to 11 characters long, six records for each
         // length. Column 40 is used by 60 records and column 49, the last before the cable, by
         // only six, and even those six are no fault.
         for (std::size_t i = 0; i < 60; ++i) r[i].replace(38, 2 + i / 6, std::string(2 + i / 6, 'n'));
       }, {}},
      // clang-format on
      {"a record far longer than a record",
       [](auto& r) { r[50] += std::string(100000, 'z'); },
       {{50, kOverlong | kStrayCharacter}}},
  };
  for (const Case& c : cases) {
    // Each case changes a fresh sample, so no fault carries over into the next.
    std::vector<std::string> records = Sample();
    c.change(records);
    const RecordCheck check = Check(Joined(records));
    EXPECT_EQ(Breaking(check), c.breaking) << c.what;
    // The check's own total must agree with the records asked one by one.
    EXPECT_EQ(check.Breaking(), c.breaking.size()) << c.what;
  }
}

TEST(RecordCheck, ThePiecesAndThreadsAndEndingsChangeNothing) {
  std::vector<std::string> records = Sample();
  records[7][45] = '*';
  records[8] += "overlong";
  records[9].replace(0, 24, std::string(24, ' '));
  records[100].replace(0, 8, "User1001");
  const std::string lf = Joined(records);
  // The reference run: one thread, and a piece large enough to hold the whole text.
  const RecordCheck one = Check(lf, Encoding::PcText, 1, std::size_t{1} << 20);
  // Records 7, 8 and 9 break by themselves. Record 100 takes the name of record 1, which makes
  // both of them faulty: five in all.
  EXPECT_EQ(one.Breaking(), 5u);
  // The third text lacks the newline after its last record, which must still be counted and
  // judged.
  for (const std::string& text : {lf, Joined(records, "\r\n"), lf.substr(0, lf.size() - 1)}) {
    // A piece of 7 bytes is shorter than a record, so one line spans many pieces, and a CR can
    // fall in another piece than its LF.
    for (const std::size_t piece : {7u, 79u, 80u, 1000u}) {
      for (const unsigned threads : {1u, 4u}) {
        const RecordCheck check = Check(text, Encoding::PcText, threads, piece);
        EXPECT_EQ(Breaking(check), Breaking(one)) << "piece " << piece << ", threads " << threads;
        EXPECT_EQ(check.WithFault(kSharedUserName), 2u);
      }
    }
  }
}

// The record with an ASCII name of as many characters, that name then
// written in UTF-8.
std::string WithName(std::string_view ascii, std::string_view utf8) {
  std::string record = Record(ascii, "CORP-LAN", "0001", "001", "Sales");
  // Both names must have the same number of characters. The UTF-8 one has more bytes, so the
  // record grows in bytes while its columns stay where they were.
  return record.replace(0, ascii.size(), utf8);
}

// Records 6 and 7 differ only in case, accented letters included, so they share a name only if
// case is folded beyond ASCII. Record 5 has no fault when read as UTF-8.
TEST(RecordCheck, ColumnsCountCharactersInAUtf8File) {
  std::vector<std::string> records = Sample();
  records[5] = WithName("Muller, Jurgen", "M\xC3\xBCller, J\xC3\xBCrgen");
  records[6] = WithName("jerome", "j\xC3\xA9r\xC3\xB4me");
  records[7] = WithName("JEROME", "J\xC3\x89R\xC3\x94ME");
  const std::string text = Joined(records);
  EXPECT_EQ(Breaking(Check(text, Encoding::Utf8)),
            (std::map<std::size_t, std::uint8_t>{{6, kSharedUserName}, {7, kSharedUserName}}));
  // Read a byte a column, the same lines run past the record.
  const RecordCheck bytes = Check(text, Encoding::PcText);
  // Each of these names has two letters of two bytes, so the line is two columns too long when
  // every byte counts as one.
  for (const std::size_t r : {5u, 6u, 7u}) EXPECT_NE(bytes.FaultsOf(r) & kOverlong, 0) << r;
}

TEST(RecordCheck, AnEmptyFileHasNoRecords) {
  for (const std::string_view text : {"", "\n"}) {
    const RecordCheck check = Check(text);
    // The size of the text, 0 or 1, is also the expected count: a lone newline is one empty
    // record, which breaks the shape for want of a user name.
    EXPECT_EQ(check.Records(), text.size());
    EXPECT_EQ(check.Breaking(), text.size());
    EXPECT_EQ(check.NextBreaking(0).has_value(), !text.empty());
  }
}

// One name in every record is one group, with its count and its first two.
TEST(RecordCheck, OneNameInEveryRecordIsCountedNotPaired) {
  const std::string record = Record("Smith, John", "CORP-LAN", "0001", "001", "Sales");
  std::string text;
  for (int i = 0; i < 50000; ++i) (text += record) += '\n';
  const RecordCheck check = Check(text, Encoding::PcText, 4, 64 * 1024);
  EXPECT_EQ(check.Records(), 50000u);
  EXPECT_EQ(check.Breaking(), 50000u);
  EXPECT_EQ(check.WithFault(kSharedUserName), 50000u);
  const std::optional<NameShare> share = check.SharedName(record);
  ASSERT_TRUE(share.has_value());
  // All records fall into one group. Its first two must be the lowest record numbers, whichever
  // thread finishes its piece first.
  EXPECT_EQ(share->records, 50000u);
  EXPECT_EQ(share->first, 0u);
  EXPECT_EQ(share->second, 1u);
}

TEST(RecordCheck, TheNextBreakingRecordComesRoundFromTheTop) {
  std::vector<std::string> records = Sample();
  records[3][40] = '#';
  records[250][40] = '#';
  const RecordCheck check = Check(Joined(records));
  // The search begins after the given record: from 3 it goes on to 250, and from 250 it wraps
  // round to 3. A number past the last record starts again at the top.
  EXPECT_EQ(check.NextBreaking(0), 3u);
  EXPECT_EQ(check.NextBreaking(3), 250u);
  EXPECT_EQ(check.NextBreaking(250), 3u);
  EXPECT_EQ(check.NextBreaking(100000), 3u);
  EXPECT_FALSE(Check(Joined(Sample())).NextBreaking(0).has_value());
}

// A viewer judges its lines by their text and must find what the check found.
TEST(RecordCheck, JudgingALineByItsTextAgreesWithTheCheck) {
  std::vector<std::string> records = Sample();
  records[3][40] = '#';
  records[4] += "x";
  records[5].replace(0, 24, std::string(24, ' '));
  records[6].replace(0, 8, "User1100");
  const RecordCheck check = Check(Joined(records));
  // Judge gets no record number, only the text, so the check has to keep the shape and the shared
  // names it found for this to agree.
  for (std::size_t r = 0; r < records.size(); ++r) EXPECT_EQ(check.Judge(records[r]), check.FaultsOf(r)) << r;
  EXPECT_FALSE(check.SharedName(records[0]).has_value());
  // Record 6 was given the name of record 100. Asked with the text of either, the answer is the
  // same pair, lower number first.
  const std::optional<NameShare> pair = check.SharedName(records[100]);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(pair->records, 2u);
  EXPECT_EQ(pair->first, 6u);
  EXPECT_EQ(pair->second, 100u);
}

// Kept when asked: the texts of the breaking records, by their hashes, in order.
TEST(RecordCheck, TheTextsOfTheBreakingRecordsAreKeptWhenAsked) {
  std::vector<std::string> records = Sample();
  records[3][40] = '#';
  records[250].replace(0, 24, std::string(24, ' '));
  const std::string text = Joined(records);
  // Without the option no texts are kept, though two records break the shape.
  EXPECT_TRUE(Check(text).BreakingTexts().empty());
  const std::optional<RecordCheck> check =
      CheckRecords(RecordBytes(text, 1000), Encoding::PcText, 3, {}, {.breakingTexts = true});
  ASSERT_TRUE(check.has_value());
  // The hashes are taken of the lines without their endings. They are ordered by value, not by
  // record number, hence the sort before comparing.
  std::vector<std::uint64_t> expected{TextHash(records[3]), TextHash(records[250])};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(check->BreakingTexts(), expected);
}

TEST(RecordCheck, AStoppedCheckGivesNothing) {
  std::stop_source stop;
  // The stop is asked for before the check begins, and the result is then empty, not a check of
  // part of the records.
  stop.request_stop();
  EXPECT_FALSE(CheckRecords(RecordBytes(Joined(Sample())), Encoding::PcText, 2, stop.get_token()).has_value());
}

TEST(RecordBytes, LinesAreCutAsListAndEdNumberThem) {
  struct Case {
    std::string_view text;
    std::vector<std::string> lines;
  };
  // A newline ends a line and opens no further one, so "a\n" is one line and "a\n\n" two. A CR is
  // dropped only right before an LF; inside a line or at the end of the text it stays.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"\n", {""}},
      {"a\n\n", {"a", ""}},
      {"ab\r\ncd", {"ab", "cd"}},
      {"a\rb\n", {"a\rb"}},
      {"x\r", {"x\r"}},
      {"one\ntwo\r\nthree\n", {"one", "two", "three"}},
  };
  struct Collect final : RecordLines::Reader {
    void Line(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
  };
  for (const Case& c : cases) {
    // With pieces of one byte, CR and LF are always in different pieces, and so are the parts of
    // any longer line.
    for (const std::size_t piece : {1u, 2u, 3u, 100u}) {
      const RecordBytes bytes(c.text, piece);
      Collect collect;
      // The pieces are read in order into one reader, so a line lost at a border, or given by both
      // pieces, would show in the list.
      for (std::size_t p = 0; p < bytes.Pieces(); ++p) bytes.Read(p, collect);
      EXPECT_EQ(collect.lines, c.lines) << "piece " << piece << ": " << c.text;
    }
  }
}

}  // namespace
}  // namespace velt::tools
