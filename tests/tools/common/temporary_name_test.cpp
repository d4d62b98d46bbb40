// The temporary names: within the folder's limit for any target name, and
// read back only when they are of this kind and this host.
#include "common/temporary_name.h"

#include <gtest/gtest.h>

#include <string>

namespace velt::tools {
namespace {

TEST(TemporaryName, TheWriterIsReadBackAndTheNameFitsWhateverTheTargetsLength) {
  struct Case {
    std::string target;
    pid_t pid;
    std::string host;
  };
  // With a seven-digit pid and a 64-byte host, everything but the target takes 81 bytes, so a
  // 255-byte target must be cut. The dotted target holds 123@vm itself, so the writer has to be
  // read from the end of the name.
  const Case cases[] = {
      {"WIRDAT", 4711, "vm"},
      {"WIRDAT-U", 1, "build.example.org"},
      {"with.dots.123@vm.abcdef", 4194304, "vm"},  // a name that looks like a temporary one
      {std::string(250, 'n'), 99999, "vm"},
      {std::string(255, 'n'), 4194304, std::string(64, 'h')},
  };
  for (const Case& c : cases) {
    const std::string name = TemporaryName(c.target, c.pid, c.host, "aB3xY9", 255);
    EXPECT_LE(name.size(), 255u) << name;
    EXPECT_TRUE(name.starts_with("." + c.target.substr(0, 8))) << name;
    EXPECT_EQ(WriterOn(name, c.host), c.pid) << name;
    // A pid means something only on its own host, so a name from another host yields no writer.
    EXPECT_EQ(WriterOn(name, c.host + "x"), std::nullopt) << "another host's: " << name;
  }
  EXPECT_EQ(TemporaryName("WIRDAT", 4711, "vm", "aB3xY9", 255), ".WIRDAT.4711@vm.aB3xY9");
  EXPECT_EQ(TemporaryName(std::string(255, 'n'), 4711, "vm", "aB3xY9", 255).size(), 255u);
}

TEST(TemporaryName, OtherNamesHaveNoWriter) {
  // Each entry spoils the pattern, for instance by a suffix that is not six letters or digits, an
  // empty target or a missing pid. Zero and negative numbers name no single process, and the last
  // number is too large for a pid_t.
  for (const char* entry : {"WIRDAT", ".WIRDAT", ".WIRDAT.aB3xY9", ".WIRDAT.4711@vm", ".WIRDAT.4711@vm.aB3x",
                            ".WIRDAT.4711@vm.aB3x-9", ".WIRDAT.47a1@vm.aB3xY9", ".WIRDAT.@vm.aB3xY9",
                            "..4711@vm.aB3xY9", "WIRDAT.4711@vm.aB3xY9", ".WIRDAT.0@vm.aB3xY9",
                            ".WIRDAT.-4@vm.aB3xY9", ".WIRDAT.99999999999999@vm.aB3xY9"}) {
    EXPECT_EQ(WriterOn(entry, "vm"), std::nullopt) << entry;
  }
}

TEST(TemporaryName, TheHostIsMadeOfSafeBytes) {
  const std::string host = HostForNames();
  EXPECT_FALSE(host.empty());
  EXPECT_LE(host.size(), 64u);
  // An @ in the host would blur the border between pid and host, and a slash would split the file
  // name.
  EXPECT_EQ(host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-."),
            std::string::npos)
      << host;
}

}  // namespace
}  // namespace velt::tools
