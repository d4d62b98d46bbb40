// The temporary names: within the folder's limit for any target name, and
// read back only when they are of this kind and this host.
#include "common/files/temporary_name.h"

#include <gtest/gtest.h>

#include <string>

namespace velt::tools {
namespace {

TEST(TemporaryName, TheWriterIsReadBackAndTheNameFitsWhateverTheTargetsLength) {
  struct Case {
    std::string target;
    pid_t pid;
    std::string host;
    std::size_t nameMax;
  };
  const Case cases[] = {
      {"WIRDAT", 4711, "vm", 255},
      {"WIRDAT-U", 1, "build.example.org", 255},
      {"with.dots.123@vm.abcdef", 4194304, "vm", 255},  // a name that looks like a temporary one
      {std::string(250, 'n'), 99999, "vm", 255},
      {std::string(255, 'n'), 4194304, std::string(64, 'h'), 255},
      {std::string(100, 'n'), 4711, "vm", 64},
  };
  for (const Case& c : cases) {
    const std::string name = TemporaryName(c.target, c.pid, c.host, "aB3xY9", c.nameMax);
    EXPECT_LE(name.size(), c.nameMax) << name;
    EXPECT_TRUE(name.starts_with("." + c.target.substr(0, 8))) << name;
    EXPECT_EQ(WriterOn(name, c.target, c.host, c.nameMax), c.pid) << name;
    EXPECT_EQ(WriterOn(name, c.target, c.host + "x", c.nameMax), std::nullopt) << "another host's: " << name;
    EXPECT_EQ(WriterOn(name, "x" + c.target, c.host, c.nameMax), std::nullopt) << "another target's: " << name;
  }
  EXPECT_EQ(TemporaryName("WIRDAT", 4711, "vm", "aB3xY9", 255), ".WIRDAT.4711@vm.aB3xY9");
  EXPECT_EQ(TemporaryName(std::string(255, 'n'), 4711, "vm", "aB3xY9", 255).size(), 255u);
}

// Only what TemporaryName makes for the target is its temporary name: a
// name of the same shape for another target, a target cut where
// TemporaryName would not cut it, or an id it would not write is a user's.
TEST(TemporaryName, NoOtherNameHasAWriter) {
  const std::string longTarget(250, 'n');
  const std::string made = TemporaryName(longTarget, 4711, "vm", "aB3xY9", 255);
  struct Case {
    std::string entry;
    std::string target;
  };
  const Case cases[] = {
      {"WIRDAT", "WIRDAT"},
      {".WIRDAT", "WIRDAT"},
      {".WIRDAT.aB3xY9", "WIRDAT"},
      {".WIRDAT.4711@vm", "WIRDAT"},
      {".WIRDAT.4711@vm.aB3x", "WIRDAT"},
      {".WIRDAT.4711@vm.aB3x-9", "WIRDAT"},
      {".WIRDAT.47a1@vm.aB3xY9", "WIRDAT"},
      {".WIRDAT.@vm.aB3xY9", "WIRDAT"},
      {"..4711@vm.aB3xY9", "WIRDAT"},
      {"WIRDAT.4711@vm.aB3xY9", "WIRDAT"},
      {".WIRDAT.0@vm.aB3xY9", "WIRDAT"},
      {".WIRDAT.-4@vm.aB3xY9", "WIRDAT"},
      {".WIRDAT.+4@vm.aB3xY9", "WIRDAT"},
      {".WIRDAT.04711@vm.aB3xY9", "WIRDAT"},
      {".WIRDAT.99999999999999@vm.aB3xY9", "WIRDAT"},
      {".WIRDAT.4711@vm.aB3xY9.", "WIRDAT"},
      {".WIRDAT-U.4711@vm.aB3xY9", "WIRDAT"},
      {".WIRDAT.4711@vm.aB3xY9", "WIRDAT-U"},
      {".WIRDA.4711@vm.aB3xY9", "WIRDAT"},
      {".plan.9999999@vm.backup", "WIRDAT"},
      {".WIRDAT.x.4711@vm.aB3xY9", "WIRDAT"},
      {".." + made.substr(1), longTarget},
      {made.substr(0, 20) + made.substr(21), longTarget},  // cut one byte shorter
      {"." + longTarget + ".4711@vm.aB3xY9", longTarget},  // not cut at all
  };
  for (const Case& c : cases) EXPECT_EQ(WriterOn(c.entry, c.target, "vm", 255), std::nullopt) << c.entry;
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
