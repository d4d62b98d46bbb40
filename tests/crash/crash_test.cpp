// Every write that replaces a user's file, killed with SIGKILL at moments
// spread over it: sortf sorting a file in place, COPY replacing a file and
// ed saving.  After each kill the file is exactly the old content or exactly
// the new, never anything else, and the temporary file a kill leaves goes
// at the next run's start: after the last kill a whole run leaves no other
// file.  The moments run from the temporary file's appearance over the
// bytes written to well past the rename, timed on whole runs first, so both
// outcomes are seen.  VELT_CRASH_KILLS sets the kills per writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "harness/temp_folder.h"
#include "writer_run.h"

namespace velt::crash {
namespace {

using test::TempFolder;

constexpr std::size_t kRecords = 200'000;  // 16 MB of 80-byte lines
constexpr int kWholeRuns = 3;

std::size_t Kills() {
  const char* kills = std::getenv("VELT_CRASH_KILLS");
  return kills != nullptr && std::atoi(kills) > 1 ? static_cast<std::size_t>(std::atoi(kills)) : 40;
}

// Lines of a master file's width, their first 24 columns in no order.
std::string Records(std::uint32_t seed) {
  std::string bytes;
  bytes.reserve(kRecords * 80);
  for (std::size_t n = 0; n < kRecords; ++n) {
    for (int c = 0; c < 24; ++c) {
      seed = seed * 1103515245u + 12345u;
      bytes += static_cast<char>('A' + (seed >> 16) % 26);
    }
    char rest[64];
    std::snprintf(rest, sizeof rest, " %09zu %-43s\r\n", n, "PRODUCTION");
    bytes += rest;
  }
  return bytes;
}

// Its lines in order of their first 24 columns, as sortf /+1,24 writes them.
std::string SortedRecords(const std::string& records) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < records.size(); at += 80) lines.push_back(std::string_view(records).substr(at, 80));
  std::stable_sort(lines.begin(), lines.end(),
                   [](std::string_view a, std::string_view b) { return a.substr(0, 24) < b.substr(0, 24); });
  std::string sorted;
  for (std::string_view line : lines) sorted += line;
  return sorted;
}

struct Scenario {
  std::string target;                        // the file replaced
  std::map<std::string, std::string> files;  // as they are before every run
  std::vector<std::string> argv;
  std::string expected;  // the target's new content
  std::vector<std::pair<std::string, std::string>> dialogue{};
};

struct Tally {
  std::size_t killed = 0, old_content = 0, new_content = 0, strays = 0;
};

void Reset(const TempFolder& folder, const Scenario& scenario) {
  for (const auto& [name, bytes] : scenario.files) folder.Write(name, bytes);
}

// The entries beside the scenario's files.
std::set<std::string> Strays(const TempFolder& folder, const Scenario& scenario) {
  std::set<std::string> strays;
  for (const std::string& name : EntriesOf(folder.path()))
    if (scenario.files.count(name) == 0) strays.insert(name);
  return strays;
}

// A run to the end: it writes the new content and leaves nothing else, not
// even what a writer killed before it left.
WriterRun RunWhole(const TempFolder& folder, const Writer& writer, const Scenario& scenario) {
  Reset(folder, scenario);
  const WriterRun run = RunWriter(writer, std::nullopt);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.temp_seen && run.all_written && run.temp_gone)
      << "temporary file seen " << run.temp_seen << ", " << run.written << " bytes written, gone " << run.temp_gone;
  EXPECT_TRUE(folder.Read(scenario.target) == scenario.expected) << "a whole run wrote something else";
  EXPECT_EQ(Strays(folder, scenario), std::set<std::string>{});
  return run;
}

// The longest time from the last byte written to the rename, on whole runs.
Nanos MeasureWholeRuns(const TempFolder& folder, const Writer& writer, const Scenario& scenario) {
  Nanos longest{};
  for (int r = 0; r < kWholeRuns; ++r) {
    const WriterRun run = RunWhole(folder, writer, scenario);
    longest = std::max(longest, run.gone - run.finished_writing);
  }
  return longest;
}

// Three kills in four at byte counts spread over the write, the rest at
// times spread from its last byte to twice the longest wait for the rename.
std::vector<Moment> Moments(std::uint64_t size, Nanos tail) {
  const std::size_t kills = Kills(), late = std::max<std::size_t>(kills / 4, 2), early = kills - late;
  std::vector<Moment> moments;
  for (std::size_t k = 0; k < early; ++k) moments.push_back({size * k / early, Nanos{}});
  for (std::size_t k = 0; k < late; ++k)
    moments.push_back({size, tail * 2 * static_cast<long>(k) / static_cast<long>(late - 1)});
  return moments;
}

void KillAtMoments(const Scenario& scenario) {
  TempFolder folder;
  const Writer writer{scenario.argv, folder.path(), scenario.dialogue, scenario.expected.size()};
  const Nanos tail = MeasureWholeRuns(folder, writer, scenario);
  const std::string& old_content = scenario.files.at(scenario.target);
  Tally tally;
  const std::vector<Moment> moments = Moments(scenario.expected.size(), tail);
  for (const Moment& moment : moments) {
    Reset(folder, scenario);
    const WriterRun run = RunWriter(writer, moment);
    EXPECT_EQ(run.failure, "") << "killed after " << moment.written << " bytes";
    const std::string now = folder.Read(scenario.target);
    if (now == old_content) {
      ++tally.old_content;
    } else if (now == scenario.expected) {
      ++tally.new_content;
    } else {
      ADD_FAILURE() << "killed after " << run.written << " bytes and " << moment.after.count() / 1000 << " us, "
                    << scenario.target << " holds " << now.size() << " bytes: neither the old content nor the new";
    }
    tally.killed += run.killed ? 1 : 0;
    // Only its own: each run first removes what a writer killed before left.
    const std::set<std::string> strays = Strays(folder, scenario);
    for (const std::string& stray : strays) EXPECT_EQ(stray, run.temp) << "left by an earlier kill";
    tally.strays += strays.size();
  }
  RunWhole(folder, writer, scenario);
  EXPECT_GT(tally.old_content, 0u) << "no kill came before the rename";
  EXPECT_GT(tally.new_content, 0u) << "no kill came after the rename";
  std::printf(
      "%s: %zu moments, %zu of them kills: %zu old, %zu new; %zu temporary files left behind; "
      "%lld us from the last byte to the rename\n",
      std::filesystem::path(scenario.argv[0]).filename().c_str(), moments.size(), tally.killed, tally.old_content,
      tally.new_content, tally.strays, static_cast<long long>(tail.count() / 1000));
}

std::string Tool(const std::string& name) { return std::string(LIBEXEC_DIR) + "/" + name; }

TEST(Crash, SortfSortingAFileInPlace) {
  const std::string records = Records(1);
  KillAtMoments({.target = "WIRDAT",
                 .files = {{"WIRDAT", records}},
                 .argv = {Tool("sortf"), "WIRDAT", "WIRDAT", "/+1,24"},
                 .expected = SortedRecords(records)});
}

TEST(Crash, CopyReplacingAFile) {
  const std::string source = Records(2);
  KillAtMoments({.target = "WIRDAT.BAK",
                 .files = {{"WIRDAT", source}, {"WIRDAT.BAK", Records(3)}},
                 .argv = {Tool("vcmd"), "/C", "COPY WIRDAT WIRDAT.BAK"},
                 .expected = source});
}

// A letter typed at the top of the file, then F3 and E: save and leave.
// Taken as text, the letter moves the whole line, as the expected bytes say.
TEST(Crash, EdSaving) {
  const std::string old_content = Records(4);
  KillAtMoments({.target = "WIRDAT",
                 .files = {{"WIRDAT", old_content}},
                 .argv = {Tool("ed"), "--no-records", "WIRDAT"},
                 .expected = "X" + old_content,
                 .dialogue = {{"Unchanged", "X\x1bOR"}, {"File Menu", "e"}}});
}

// The watch itself: a temporary file that lives for no time at all is
// seen, and all that was written into it, though the writer ended before
// the next look; a write in place is seen to have none.
TEST(Crash, TheWatchSeesEveryTemporaryFileAndOnlyThose) {
  struct Case {
    const char* what;
    const char* script;
    bool temp;
  };
  const Case cases[] = {
      {"renamed at once", "printf 12345678 > t.tmp && mv t.tmp WIRDAT", true},
      {"removed at once", "printf 12345678 > t.tmp && rm t.tmp", true},
      {"written in place", "printf 12345678 > WIRDAT", false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write("WIRDAT", "old");
    const WriterRun run = RunWriter({{"/bin/sh", "-c", c.script}, folder.path(), {}, 8}, std::nullopt);
    EXPECT_EQ(run.failure, "") << c.what;
    EXPECT_EQ(run.temp_seen, c.temp) << c.what;
    EXPECT_EQ(run.temp_gone, c.temp) << c.what;
    EXPECT_EQ(run.all_written, c.temp) << c.what << ": " << run.written << " bytes written";
    EXPECT_EQ(run.temp, c.temp ? "t.tmp" : "") << c.what;
  }
}

}  // namespace
}  // namespace velt::crash
