#include "mapped_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "list_harness.h"
#include "shown_file.h"

namespace velt::list::test {
namespace {

// The mapping of a file the test made; value() ends the test when it fails.
MappedFile Mapped(const std::string& path) { return std::move(MappedFile::Open(path).value()); }

TEST(MappedFile, GivesTheBytesOfAFile) {
  TempFolder folder;
  const std::string bytes("line\r\n\0\xff", 8);
  const Result<MappedFile> file = MappedFile::Open(folder.Write("data", bytes));
  ASSERT_TRUE(file.ok()) << file.status().Text();
  EXPECT_EQ(file.value().bytes(), bytes);
}

TEST(MappedFile, EmptyFileIsReadableAndHasNoBytes) {
  TempFolder folder;
  const Result<MappedFile> file = MappedFile::Open(folder.Write("empty", ""));
  ASSERT_TRUE(file.ok());
  EXPECT_TRUE(file.value().bytes().empty());
}

TEST(MappedFile, FilesThatCannotBeShownGiveTheReason) {
  TempFolder folder;
  ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);  // must not wait for a writer
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {folder.Path("missing"), std::strerror(ENOENT)},
      {folder.path(), std::strerror(EISDIR)},
      {folder.Path("pipe"), "Not a regular file"},
  };
  for (const auto& c : cases) {
    const Result<MappedFile> file = MappedFile::Open(c.path);
    EXPECT_FALSE(file.ok()) << c.path;
    EXPECT_EQ(file.status().Text(), "cannot be read: " + c.reason) << c.path;
  }
}

TEST(MappedFile, MovedMappingStaysValid) {
  TempFolder folder;
  MappedFile first = Mapped(folder.Write("a", "alpha"));
  MappedFile second = std::move(first);
  EXPECT_EQ(second.bytes(), "alpha");
  second = Mapped(folder.Write("b", "beta"));
  EXPECT_EQ(second.bytes(), "beta");
}

TEST(MappedFile, ChangesOfTheFileAreSeenAndRemapShowsThem) {
  const struct {
    const char* name;
    std::string now;  // what another program leaves in the file
    bool changed;
  } cases[] = {
      {"untouched", "alpha\n", false},
      {"grown", "alpha\nbeta\n", true},
      {"cut short", "al", true},
      {"emptied", "", true},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string path = folder.Write("f", "alpha\n");
    Result<MappedFile> opened = MappedFile::Open(path);
    ASSERT_TRUE(opened.ok()) << opened.status().Text();
    MappedFile& file = opened.value();
    if (c.now != "alpha\n") std::ofstream(path, std::ios::binary | std::ios::trunc) << c.now;
    EXPECT_EQ(file.Changed(), c.changed) << c.name;
    const Status remapped = file.Remap();
    EXPECT_TRUE(remapped.ok()) << c.name << ": " << remapped.Text();
    EXPECT_EQ(file.bytes(), c.now) << c.name;
    EXPECT_FALSE(file.Changed()) << c.name;
  }
}

TEST(MappedFile, AFileThatCannotBeReadStaysSoThroughRefresh) {
  ShownFile missing("/nonexistent/f", true);
  EXPECT_FALSE(missing.file().Changed());
  EXPECT_EQ(missing.Refresh(), ShownFile::Change::None);
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.status().Text(), std::string("cannot be read: ") + std::strerror(ENOENT));
}

// Pages that another program's cut took out of the mapping would raise
// SIGBUS when read; they read as zeros instead, and the file says it changed.
TEST(MappedFile, PagesCutAwayReadAsZerosUntilRemapped) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::string said = InChild([page] {
    TempFolder folder;
    const std::string bytes(5 * page, 'x');
    const std::string path = folder.Write("f", bytes);
    MappedFile file = Mapped(path);
    std::string seen(1, file.bytes()[4 * page]);  // the pages are in the mapping
    if (::truncate(path.c_str(), 100) != 0) return std::string("no truncate");
    seen += file.bytes()[3 * page] == '\0' ? " zeros" : " bytes";
    seen += file.bytes()[99] == 'x' ? " kept" : " lost";
    seen += file.Changed() ? " changed" : " same";
    if (!file.Remap().ok()) return std::string("no remap");
    seen += " " + std::to_string(file.bytes().size());
    return seen;
  });
  EXPECT_EQ(said, "x zeros kept changed 100");
}

// Kibibytes of the mapping that holds `at` in memory now, from the
// kernel's own account.
long ResidentKib(const void* at) {
  std::ifstream maps("/proc/self/smaps");
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t begin = 0, end = 0;
    // Only a mapping's first line gives two hex numbers joined by a dash. A field such as
    // "AnonHugePages:" starts with a hex digit too, but stops at the missing dash and counts as
    // one.
    if (std::sscanf(line.c_str(), "%lx-%lx ", &begin, &end) == 2) {  // a mapping's first line
      inside = begin <= address && address < end;
    } else if (inside && line.rfind("Rss:", 0) == 0) {
      // stol skips the blanks before the number and stops at the unit after it.
      return std::stol(line.substr(4));
    }
  }
  return -1;
}

TEST(MappedFile, ForgottenPagesLeaveMemoryAndReadTheSameAgain) {
  TempFolder folder;
  std::string bytes;
  for (int k = 0; bytes.size() < (8u << 20); ++k) bytes += "line " + std::to_string(k) + "\n";
  const MappedFile file = Mapped(folder.Write("big", bytes));
  const std::string_view mapped = file.bytes();
  std::size_t sum = 0;
  for (std::size_t at = 0; at < mapped.size(); at += 512) sum += static_cast<unsigned char>(mapped[at]);
  EXPECT_GT(ResidentKib(mapped.data()), 7 * 1024) << sum;
  file.Forget(0, mapped.size() / 2);
  EXPECT_LT(ResidentKib(mapped.data()), 5 * 1024);
  file.Forget(0, mapped.size());
  EXPECT_LT(ResidentKib(mapped.data()), 64);
  EXPECT_TRUE(mapped == bytes);  // read from the file again
  file.Forget(10, 20);           // within a page: nothing to give back
  EXPECT_TRUE(mapped == bytes);
}

// Only the mappings list watches are spared: any other SIGBUS still ends
// the process, through the handler that was there before (the default, or
// the sanitizer's report).
TEST(MappedFile, OtherBusErrorsStillEndTheProcess) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const TempFolder folder;  // the children die by the signal: the parent removes it
  const auto faultElsewhere = [page, &folder] {
    const MappedFile watched = Mapped(folder.Write("watched", "w"));
    const std::string path = folder.Write("other", std::string(2 * page, 'o'));
    const int fd = ::open(path.c_str(), O_RDONLY);
    const auto* other = static_cast<const volatile char*>(::mmap(nullptr, 2 * page, PROT_READ, MAP_PRIVATE, fd, 0));
    if (other == MAP_FAILED || ::truncate(path.c_str(), 0) != 0) return std::string("no setup");
    return std::string(1, other[page]);
  };
  const auto sent = [&folder] {
    const MappedFile watched = Mapped(folder.Write("watched", "w"));
    ::kill(::getpid(), SIGBUS);
    return std::string("lived on");
  };
  for (const auto& body : {std::function<std::string()>(faultElsewhere), std::function<std::string()>(sent)}) {
    const std::string said = InChild(body);
    EXPECT_TRUE(said == std::string("ended by signal ") + ::strsignal(SIGBUS) || said == "exited with 1") << said;
  }
}

}  // namespace
}  // namespace velt::list::test
