// The small rules about names: the parts of a path, and a long name
// fitted into a status line.
#include <gtest/gtest.h>

#include "common/files/path_parts.h"
#include "common/screen/status_line.h"

namespace velt::tools {
namespace {

TEST(PathParts, FolderAndName) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  // A path without a slash lies in folder ".", and a file straight under the root keeps "/" as its
  // folder. A slash at the end leaves an empty name, so "/x/y/" gives "/x/y" and "", and an empty
  // path still has the folder ".".
  const Case cases[] = {
      {"WIRDAT", ".", "WIRDAT"},       {"./WIRDAT", ".", "WIRDAT"}, {"/WIRDAT", "/", "WIRDAT"},
      {"a/b/WIRDAT", "a/b", "WIRDAT"}, {"/x/y/", "/x/y", ""},       {"", ".", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(NameOf(c.path), c.name) << c.path;
  }
}

TEST(StatusLine, ALongNameKeepsItsEnd) {
  struct Case {
    const char* name;
    std::size_t room;
    const char* shown;
  };
  // The long name has 24 characters. Room 12 takes three dots and the last nine, room 4 the dots
  // and one, and room 3 drops the dots to show three characters of the name.
  const Case cases[] = {
      {"WIRDAT", 10, "WIRDAT"},
      {"WIRDAT", 6, "WIRDAT"},
      {"/home/user/data/WIRDAT-U", 12, ".../WIRDAT-U"},
      {"/home/user/data/WIRDAT-U", 4, "...U"},
      {"/home/user/data/WIRDAT-U", 3, "T-U"},
      {"/home/user/data/WIRDAT-U", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FitName(c.name, c.room), c.shown) << c.name << " in " << c.room;
}

}  // namespace
}  // namespace velt::tools
