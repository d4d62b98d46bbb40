// The sorting engine against the reference on generated files: every line
// ending, short lines, equal keys, the bytes between Z and a, long keys,
// keys to the end of the line, with one thread and with many.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/text/text_encoding.h"
#include "key_switch.h"
#include "line_sort.h"
#include "reference_sort.h"

namespace velt::sortf {
namespace {

using test::ReferenceSort;

enum class Endings { Lf, Crlf, Mixed };

struct FileShape {
  std::size_t lines;
  std::size_t max_length;
  Endings endings;
  bool last_line_ended;
  std::string alphabet;
};

// Few distinct characters, so that equal keys are common and stability shows.
const std::string kLettersAndBetween = "aAbBzZ[\\]^_`{ 0";
const std::string kWide = "abcxyzABCXYZ@[\\]^_`{|}~ 09\t\x7f\x80\xe9\xff,.-'";

std::string MakeFile(const FileShape& shape, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string data;
  for (std::size_t i = 0; i < shape.lines; ++i) {
    const std::size_t length = random() % (shape.max_length + 1);
    for (std::size_t j = 0; j < length; ++j) data += shape.alphabet[random() % shape.alphabet.size()];
    data += std::to_string(i % 3);  // differs outside most keys: shows the order of equal keys
    const bool last = i + 1 == shape.lines;
    if (last && !shape.last_line_ended) break;
    const bool crlf = shape.endings == Endings::Crlf || (shape.endings == Endings::Mixed && random() % 2 == 0);
    data += crlf ? "\r\n" : "\n";
  }
  return data;
}

struct KeyCase {
  const char* key_switch;
  std::size_t first, last;
};

// Prefix words of 1 to 4, a key longer than the words, a key to the end of
// the line, keys past the end of most lines.
const KeyCase kKeys[] = {
    {"/+1,24", 1, 24}, {"/+3,5", 3, 5}, {"/+1,8", 1, 8},     {"/+2,17", 2, 17}, {"/+4,32", 4, 32},
    {"/+1,45", 1, 45}, {"/+2", 2, 0},   {"/+30,31", 30, 31}, {"/+6,6", 6, 6},
};

const FileShape kShapes[] = {
    {200, 12, Endings::Lf, true, kLettersAndBetween},
    {200, 40, Endings::Crlf, true, kWide},
    {300, 50, Endings::Mixed, false, kWide},
    {300, 6, Endings::Lf, false, kLettersAndBetween},
    {3000, 30, Endings::Mixed, true, kLettersAndBetween},
    {1, 10, Endings::Lf, false, kWide},
    {2, 10, Endings::Crlf, false, kWide},
};

TEST(LineSort, MatchesTheReferenceForEveryKeyShapeAndThreadCount) {
  std::uint32_t seed = 1;
  for (const FileShape& shape : kShapes) {
    for (const KeyCase& key_case : kKeys) {
      const KeySpec key = *ParseKeySwitch(key_case.key_switch);
      for (unsigned threads : {1u, 3u, 8u, 37u}) {
        const std::string data = MakeFile(shape, ++seed);
        const std::string expected = ReferenceSort(data, key_case.first, key_case.last);
        ASSERT_EQ(SortLinesToString(data, key, threads), expected)
            << "key " << key_case.key_switch << ", " << shape.lines << " lines, threads " << threads << ", seed "
            << seed;
      }
    }
  }
}

// Few keys over many lines: ranges spread in place and through the scratch
// buffer, groups of equal keys ordered by their places, equal keys that
// span runs and the parts the runs are cut into.
TEST(LineSort, FewKeysOverManyLinesKeepInputOrderAcrossRunsAndParts) {
  std::mt19937 random(7);
  std::string data;
  for (int i = 0; i < 60000; ++i) {
    const char* keys[] = {"smith", "SMITH ", "jones", "Smith", "zed"};
    data += keys[random() % 5];
    data += " " + std::to_string(i) + (i % 7 == 0 ? "\r\n" : "\n");
  }
  const std::string expected = ReferenceSort(data, 1, 6);
  for (unsigned threads : {1u, 2u, 5u, 16u}) {
    EXPECT_TRUE(SortLinesToString(data, *ParseKeySwitch("/+1,6"), threads) == expected) << threads;
  }
  // All keys equal: the input comes out as it went in.
  std::string same;
  for (int i = 0; i < 30000; ++i) same += "key " + std::to_string(i) + "\n";
  for (unsigned threads : {1u, 4u, 16u}) {
    EXPECT_TRUE(SortLinesToString(same, *ParseKeySwitch("/+1,3"), threads) == same) << threads;
  }
}

// Keys that repeat, each counted once for its lines, where the words of
// the record do not hold the whole key: keys longer than the words that
// agree over them, keys to the end of the line, UTF-8 keys of two-byte
// letters past the words; the last line, without an ending, among them.
TEST(LineSort, RepeatedKeysAlikeOverTheWordsAreOrderedByTheirRest) {
  const std::string shared(32, 'k');
  const std::string letters = "\xC3\xA9\xC3\x89";  // é É: one letter folded
  std::mt19937 random(3);
  std::string pc, utf8;
  for (int i = 0; i < 16000; ++i) {
    const std::string rest = std::string(1, "abAB c"[random() % 6]) + std::to_string(random() % 3);
    std::string key = shared.substr(0, 30 + random() % 3) + rest;
    key.resize(44, ' ');  // the line's number stands past the fixed keys
    pc += key + std::to_string(i) + (i % 5 == 0 ? "\r\n" : "\n");
    if (i % 4 != 0) continue;
    for (int j = 0; j < 20; ++j) utf8 += letters.substr(2 * (random() % 2), 2);
    utf8 += rest + " " + std::to_string(i) + "\n";
  }
  pc += shared + "a";
  utf8 += "\xC3\xA9z";
  const KeyCase keys[] = {{"/+1,40", 1, 40}, {"/+1,34", 1, 34}, {"/+1", 1, 0}, {"/+2", 2, 0}};
  for (const KeyCase& key_case : keys) {
    const KeySpec key = *ParseKeySwitch(key_case.key_switch);
    const std::string expected = ReferenceSort(pc, key_case.first, key_case.last);
    for (unsigned threads : {2u, 3u, 8u}) {
      EXPECT_TRUE(SortLinesToString(pc, key, threads) == expected) << key_case.key_switch << ", threads " << threads;
    }
  }
  for (const KeyCase& key_case : {KeyCase{"/+1,22", 1, 22}, KeyCase{"/+1", 1, 0}}) {
    KeySpec key = *ParseKeySwitch(key_case.key_switch);
    key.encoding = tools::Encoding::Utf8;
    const std::string expected = ReferenceSort(utf8, key_case.first, key_case.last, true, true);
    for (unsigned threads : {2u, 5u}) {
      EXPECT_TRUE(SortLinesToString(utf8, key, threads) == expected)
          << "UTF-8 " << key_case.key_switch << ", threads " << threads;
    }
  }
}

// Keys that repeat at first and then hardly at all, so that the count by
// keys gives up part way, in one chunk or in all, and another way sorts
// the lines from the start.
TEST(LineSort, KeysThatStopRepeatingPartWayAreSortedAnotherWay) {
  std::mt19937 random(9);
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  for (const double repeating : {0.5, 0.9, 0.99}) {
    std::string data;
    const int lines = 60000;
    for (int i = 0; i < lines; ++i) {
      std::string key;
      const std::size_t length = i < lines * repeating ? 2 : 8;
      for (std::size_t j = 0; j < length; ++j) key += letters[random() % (i < lines * repeating ? 3 : 26)];
      data += key + " " + std::to_string(i) + "\n";
    }
    const std::string expected = ReferenceSort(data, 1, 8);
    for (unsigned threads : {2u, 4u}) {
      EXPECT_TRUE(SortLinesToString(data, *ParseKeySwitch("/+1,8"), threads) == expected)
          << repeating << " repeating, threads " << threads;
    }
  }
}

// A chunk spreads its records by the first byte in which they differ:
// here the first half's keys all begin "MM", so its chunks spread by the
// third byte and the others by the first. The output is merged part by
// part while later ranges are still being sorted, so each part must wait
// for every range, of every chunk, that may hold its keys.
TEST(LineSort, ChunksSpreadByDifferentBytesAreMergedInOrder) {
  std::mt19937 random(11);
  const std::string letters = "ALMNZ";
  std::string data;
  for (int i = 0; i < 80000; ++i) {
    std::string key = i < 40000 ? "MM" : std::string{letters[random() % 5], letters[random() % 5]};
    for (int j = 0; j < 4; ++j) key += letters[random() % 5];
    data += key + " " + std::to_string(i) + "\n";
  }
  const KeyCase keys[] = {{"/+1,6", 1, 6}, {"/+1,3", 1, 3}, {"/+1", 1, 0}};
  for (const KeyCase& key_case : keys) {
    const std::string expected = ReferenceSort(data, key_case.first, key_case.last);
    for (unsigned threads : {2u, 3u, 8u}) {
      EXPECT_TRUE(SortLinesToString(data, *ParseKeySwitch(key_case.key_switch), threads) == expected)
          << key_case.key_switch << ", threads " << threads;
    }
  }
}

// The records of a chunk are set aside for as many lines as its first
// bytes promise; short lines after long ones need more.
TEST(LineSort, ShortLinesAfterLongOnesAreAllSorted) {
  std::string data;
  for (int i = 0; i < 100; ++i) data += std::to_string(i % 10) + std::string(2000, 'x') + "\n";
  for (int i = 0; i < 200000; ++i) data += std::to_string((i * 7) % 10) + "\n";
  for (unsigned threads : {1u, 2u}) {
    EXPECT_TRUE(SortLinesToString(data, *ParseKeySwitch("/+1,1"), threads) == ReferenceSort(data, 1, 1)) << threads;
  }
}

// The input ends right before a page that cannot be read: a key read a
// word at a time must not read past its end.
TEST(LineSort, KeysAtTheVeryEndOfTheInputAreReadWithinIt) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  char* area =
      static_cast<char*>(::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(area, MAP_FAILED);
  ASSERT_EQ(::mprotect(area + page, page, PROT_NONE), 0);
  struct EndCase {
    const char* key_switch;
    std::string data;
  };
  const EndCase cases[] = {
      {"/+1,20", "bbbbbbbbbbbbbbbbbbbb\naaaaaaaaaaaaaaaaaaaa"},  // 20 of a 24-byte prefix
      {"/+3,5", "zzzzz\nyyyyy"},                                 // 3 of 8
      {"/+1,8", "b\n12345678"},
      {"/+2", "b\nabc"},
  };
  for (const EndCase& c : cases) {
    char* at = area + page - c.data.size();
    std::memcpy(at, c.data.data(), c.data.size());
    const KeySpec key = *ParseKeySwitch(c.key_switch);
    EXPECT_EQ(SortLinesToString({at, c.data.size()}, key, 1), ReferenceSort(c.data, key.first, key.last))
        << c.key_switch;
  }
  ::munmap(area, 2 * page);
}

// UTF-8 files of names: columns count characters (a combining mark goes
// with its letter), letters beyond ASCII fold by the simple mapping (é as
// É, ß as itself, ǅ as Ǆ, the Kelvin sign as itself), keys with more bytes
// than the record's words, every key shape and thread count.
TEST(LineSort, Utf8MatchesTheReferenceForEveryKeyShapeAndThreadCount) {
  const std::vector<std::string> alphabet = {
      // clang-format off
      "a", "A", "e", "E", "z", " ", "s", "S", "k", "K", "\xC3\xA9", "\xC3\x89", "e\xCC\x81", "\xC3\x9F",
      "\xE1\xBA\x9E", "\xC5\x82", "\xC5\x81", "\xC7\x85", "\xC7\x84", "\xC7\x86", "\xC4\xB1", "I", "\xC5\xBF",
      "\xE2\x84\xAA", "\xE5\xBC\xA0", "\xF0\x9F\x98\x80", "\xD0\xB6", "\xD0\x96", "\t",
  };
  // clang-format on
  std::uint32_t seed = 100;
  for (const KeyCase& key_case : kKeys) {
    for (unsigned threads : {1u, 3u}) {
      std::mt19937 random(++seed);
      std::string data;
      for (int i = 0; i < 400; ++i) {
        const std::size_t length = random() % 40;
        for (std::size_t j = 0; j < length; ++j) data += alphabet[random() % alphabet.size()];
        data += std::to_string(i % 3) + (random() % 2 == 0 ? "\n" : "\r\n");
      }
      ASSERT_EQ(tools::EncodingOf(data), tools::Encoding::Utf8);
      for (bool fold : {true, false}) {
        KeySpec key = *ParseKeySwitch(key_case.key_switch);
        key.encoding = tools::Encoding::Utf8;
        key.fold = fold;
        const std::string expected = ReferenceSort(data, key_case.first, key_case.last, fold, true);
        ASSERT_EQ(SortLinesToString(data, key, threads), expected)
            << "key " << key_case.key_switch << ", fold " << fold << ", threads " << threads << ", seed " << seed;
      }
    }
  }
}

// Keys whose first bytes agree, so that the bytes past the record's words
// decide: a shared run of two-byte letters, then a few characters of every
// width and the line's end (blanks to compare against).
TEST(LineSort, Utf8KeysPastTheRecordsWordsMatchTheReference) {
  std::string shared;  // 17 letters, 34 bytes: past the four words of the widest record
  for (int i = 0; i < 17; ++i) shared += i % 2 == 0 ? "\xC3\xA9" : "\xC3\x89";
  const std::vector<std::string> tails = {
      "", " ", "a", "A", "\t", "\x1f", "\xC3\xA9", "\xC3\x89", "e\xCC\x81", "\xE5\xBC\xA0", "\xF0\x9F\x98\x80", "!"};
  std::mt19937 random(7);
  std::string data;
  for (int i = 0; i < 600; ++i) {
    data += shared.substr(0, 2 * (random() % 18));
    for (std::size_t j = random() % 4; j > 0; --j) data += tails[random() % tails.size()];
    data += "\n";
  }
  for (const char* key_switch : {"/+1,4", "/+1,8", "/+2,11", "/+1,12", "/+3,20", "/+1,24", "/+1,32", "/+1", "/+5"}) {
    KeySpec key = *ParseKeySwitch(key_switch);
    key.encoding = tools::Encoding::Utf8;
    EXPECT_EQ(SortLinesToString(data, key, 2), ReferenceSort(data, key.first, key.last, true, true)) << key_switch;
  }
}

// SortLinesInItsReading into a string.
std::string SortedInItsReading(std::string_view data, const KeySpec& key, unsigned threads) {
  class Sink : public OutputSink {
   public:
    std::string bytes;
    Status prepare(std::uint64_t total) override {
      bytes.assign(total, '\0');
      return {};
    }
    Status WriteAt(std::uint64_t offset, const char* from, std::size_t count) override {
      std::memcpy(bytes.data() + offset, from, count);
      return {};
    }
  } sink;
  SortLinesInItsReading(data, key, threads, sink);
  return sink.bytes;
}

// The input's own reading is found as it is indexed, in chunks whose cuts
// fall inside characters: a file that is UTF-8 throughout sorts by
// characters, one with a single bad byte in any chunk as PC text.
TEST(LineSort, InItsReadingTheWholeInputDecides) {
  std::mt19937 random(11);
  const std::vector<std::string> names = {"M\xC3\xBCller", "\xC3\x89mile", "Zo\xC3\xAB",
                                          "emile",         "\xE5\xBC\xA0", "Muller"};
  std::string utf8;
  for (int i = 0; i < 3000; ++i) utf8 += names[random() % names.size()] + " " + std::to_string(i % 7) + "\n";
  const KeySpec key = *ParseKeySwitch("/+1,8");
  for (unsigned threads : {1u, 3u, 7u}) {
    EXPECT_TRUE(SortedInItsReading(utf8, key, threads) == ReferenceSort(utf8, 1, 8, true, true)) << threads;
    for (const std::size_t bad : {std::size_t{5}, utf8.size() / 2, utf8.size() - 3}) {
      std::string pc = utf8;
      pc.insert(pc.find('\n', bad) + 1, "Jos\x82\n");
      EXPECT_TRUE(SortedInItsReading(pc, key, threads) == ReferenceSort(pc, 1, 8))
          << threads << ", the bad byte near " << bad;
    }
  }
}

// A first line beyond ASCII that is valid UTF-8 makes the sort try the
// input as UTF-8; keys too many to count, it is then checked whole: a bad
// byte at its very end, and it sorts as PC text after all.
TEST(LineSort, AnInputTriedAsUtf8IsCheckedToItsEnd) {
  std::mt19937 random(13);
  std::string utf8 = "\xC3\x89mile 0\n";
  for (int i = 0; i < 20000; ++i) utf8 += std::to_string(random() % 1000000) + " \xC3\xA9 " + std::to_string(i) + "\n";
  const std::string pc = utf8 + "Jos\x82";
  const KeySpec key = *ParseKeySwitch("/+1,8");
  for (unsigned threads : {1u, 3u}) {
    EXPECT_TRUE(SortedInItsReading(utf8, key, threads) == ReferenceSort(utf8, 1, 8, true, true)) << threads;
    EXPECT_TRUE(SortedInItsReading(pc, key, threads) == ReferenceSort(pc, 1, 8)) << threads;
  }
}

TEST(LineSort, Utf8ColumnsCountCharactersAndAccentsFold) {
  // The networks stand in columns 6 to 8 of every line, after five characters.
  const std::string data =
      "M\xC3\xBCll ccc\n"  // Müll
      "Jos\xC3\xA9 aaa\n"  // José
      "\xE5\xBC\xA0\xE4\xBC\x9F   bbb\n";
  KeySpec key = *ParseKeySwitch("/+6,8");
  key.encoding = tools::Encoding::Utf8;
  EXPECT_EQ(SortLinesToString(data, key, 1), "Jos\xC3\xA9 aaa\n\xE5\xBC\xA0\xE4\xBC\x9F   bbb\nM\xC3\xBCll ccc\n");
  // é and É are one letter: equal keys keep their order; ß is not SS.
  // clang-format off
  const std::string names = "\xC3\xA9" "b\n\xC3\x89" "a\n\xC3\xA9" "a\nSS\n\xC3\x9F\n";
  KeySpec first = *ParseKeySwitch("/+1,1");
  first.encoding = tools::Encoding::Utf8;
  EXPECT_EQ(SortLinesToString(names, first, 1), "SS\n\xC3\xA9" "b\n\xC3\x89" "a\n\xC3\xA9" "a\n\xC3\x9F\n");
  // clang-format on
}

TEST(LineSort, WithoutFoldingLowerCaseComesAfterTheCapitals) {
  const std::string data = "b\nB\na\n_\nA\n";
  KeySpec key = *ParseKeySwitch("/+1,1");
  EXPECT_EQ(SortLinesToString(data, key, 1), "a\nA\nb\nB\n_\n");  // folded: input order among equals
  key.fold = false;
  EXPECT_EQ(SortLinesToString(data, key, 1), "A\nB\n_\na\nb\n");
  EXPECT_EQ(SortLinesToString(data, key, 2), ReferenceSort(data, 1, 1, false));
}

TEST(LineSort, ShortLinesReadAsBlanksNotAsNothing) {
  // "ab" reads as "ab ": after "ab\x1f", before "ab!"; without the padding
  // it would come first.
  const std::string data = "ab!\nab\nab\x1f\n";
  EXPECT_EQ(SortLinesToString(data, *ParseKeySwitch("/+1,3"), 1), "ab\x1f\nab\nab!\n");
}

TEST(LineSort, TheLastLineGetsTheFilesEndingOnlyWhenItMoves) {
  const KeySpec key = *ParseKeySwitch("/+1,1");
  const std::pair<const char*, const char*> cases[] = {
      // clang-format off
      {"b\r\nc\r\na", "a\r\nb\r\nc\r\n"}, {"b\na\nc", "a\nb\nc"}, {"c\nb\na\nb", "a\nb\nb\nc\n"},
      {"only", "only"},                {"", ""},                {"\n\n", "\n\n"},
      // clang-format on
  };
  for (unsigned threads : {1u, 2u, 4u}) {
    for (const auto& [data, sorted] : cases) EXPECT_EQ(SortLinesToString(data, key, threads), sorted) << threads;
  }
}

// Keys whose first two bytes spread the lines over many buckets, some of
// one line and most empty, each sorted alone; the last line, without an
// ending, falls among them.
TEST(LineSort, KeysSpreadByTheirFirstTwoBytesComeOutInOrder) {
  std::mt19937 random(5);
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-\x80\xe9";
  std::string data;
  for (int i = 0; i < 50000; ++i) {
    const std::size_t length = random() % 10;
    for (std::size_t j = 0; j < length; ++j) data += letters[random() % letters.size()];
    data += " " + std::to_string(i % 5) + (i % 3 == 0 ? "\r\n" : "\n");
  }
  data += "m last";
  for (const KeyCase& key_case : {KeyCase{"/+1,6", 1, 6}, KeyCase{"/+1,1", 1, 1}, KeyCase{"/+2,3", 2, 3}}) {
    const std::string expected = ReferenceSort(data, key_case.first, key_case.last);
    for (unsigned threads : {2u, 5u, 8u}) {
      EXPECT_TRUE(SortLinesToString(data, *ParseKeySwitch(key_case.key_switch), threads) == expected)
          << key_case.key_switch << ", threads " << threads;
    }
  }
}

TEST(LineSort, LinesLongerThanABufferOrTheirLengthFieldComeOutWhole) {
  // 17 MiB is beyond the length a record holds; 40 kB beyond a buffer.
  const std::string huge = "b" + std::string(17u << 20, 'x') + "\n";
  const std::string long_line = "c" + std::string(40000, 'y') + "\n";
  std::string data = huge + long_line + "a\n";
  for (int i = 0; i < 2000; ++i) data += "d" + std::to_string(i) + "\n";
  for (const char* key_switch : {"/+1,1", "/+2,40"}) {
    const KeySpec key = *ParseKeySwitch(key_switch);
    EXPECT_TRUE(SortLinesToString(data, key, 4) == ReferenceSort(data, key.first, key.last)) << key_switch;
  }
  // To the end of the line: few lines, since the reference pads every key to the longest.
  const std::string few = huge + "bxx\n" + long_line + "bx";
  EXPECT_TRUE(SortLinesToString(few, *ParseKeySwitch("/+1"), 2) == "bx\nbxx\n" + huge + long_line);
}

// A sink that takes the first `accepted` writes, then refuses, for want of
// room; or refuses the room itself when `accepted` is below 0.
class RefusingSink : public OutputSink {
 public:
  explicit RefusingSink(int accepted) : accepted_(accepted) {}
  Status prepare(std::uint64_t) override { return accepted_ < 0 ? Status::Failed("no room", EFBIG) : Status(); }
  Status WriteAt(std::uint64_t, const char*, std::size_t) override {
    return accepted_-- > 0 ? Status() : Status::Failed("refused", ENOSPC);
  }

 private:
  int accepted_;
};

TEST(LineSort, AWriteThatFailsIsReportedAndEndsTheSort) {
  std::string data;
  for (int i = 0; i < 200000; ++i) data += std::to_string((i * 7919) % 100000) + " line\n";
  // The sink's own failure comes back, through the write-behind's threads.
  for (int accepted : {-1, 0, 3}) {
    RefusingSink sink(accepted);
    const SortOutcome outcome = SortLines(data, *ParseKeySwitch("/+1,6"), 4, sink);
    EXPECT_FALSE(outcome.written.ok()) << accepted;
    EXPECT_EQ(outcome.written.err(), accepted < 0 ? EFBIG : ENOSPC) << accepted;
    EXPECT_EQ(outcome.records, 200000u);
  }
}

TEST(LineSort, ThreadsFollowTheSizeOfTheInput) {
  struct Case {
    std::size_t bytes;
    unsigned cpus, threads;
  };
  const Case cases[] = {
      {1000, 16, 1},        {5'000'000, 16, 1},  {8'000'000, 16, 2}, {24'000'000, 16, 4}, {80'000'000, 16, 5},
      {790'000'000, 16, 8}, {790'000'000, 6, 6}, {80'000'000, 2, 2}, {80'000'000, 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseThreads(c.bytes, c.cpus), c.threads) << c.bytes << " on " << c.cpus;
}

}  // namespace
}  // namespace velt::sortf
