// The real sortf, watched by strace: whatever output it writes, a sorted
// copy beside the input or the input itself, the file is flushed to the
// disk before it is renamed into place, and the folder after the rename,
// so that a power cut soon after leaves no empty sorted copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/programs/program_lookup.h"
#include "harness/child_process.h"
#include "harness/temp_folder.h"

namespace velt::sortf {
namespace {

using Events = std::vector<std::string>;

// The descriptor a traced call returned: the number after its last "= ".
int Returned(const std::string& line) {
  const std::size_t equals = line.rfind("= ");
  return equals == std::string::npos ? -1 : std::atoi(line.c_str() + equals + 2);
}

// The descriptor a call takes first: "fsync(3)" gives 3.
int Argument(const std::string& line) { return std::atoi(line.c_str() + line.find('(') + 1); }

// What the trace says was flushed and renamed, in its order.  Each
// descriptor is known by what it was opened on, until it is closed.
Events FlushesAndRenames(const std::string& trace, const std::string& folder, const std::string& output) {
  const std::string temporary = "\"" + folder + "/." + output + ".";
  const std::string folderItself = "\"" + folder + "\"";
  std::map<int, std::string> opened;
  Events events;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("openat(")) {
      const int fd = Returned(line);
      if (line.find(temporary) != std::string::npos) {
        opened[fd] = "the file";
      } else if (line.find(folderItself) != std::string::npos && line.find("O_DIRECTORY") != std::string::npos) {
        opened[fd] = "the folder";
      } else {
        opened.erase(fd);
      }
    } else if (line.starts_with("close(")) {
      opened.erase(Argument(line));
    } else if (line.starts_with("fsync(") || line.starts_with("fdatasync(")) {
      const auto known = opened.find(Argument(line));
      if (known != opened.end()) events.push_back("flush " + known->second);
    } else if (line.starts_with("rename") && line.find(temporary) != std::string::npos &&
               line.find("\"" + folder + "/" + output + "\"") != std::string::npos) {
      events.push_back("rename");
    }
  }
  return events;
}

TEST(SortfFlush, EveryOutputIsFlushedBeforeTheRenameAndItsFolderAfter) {
  const char* path = std::getenv("PATH");
  const std::optional<std::string> strace = tools::FindOnPath("strace", path ? path : "");
  if (!strace) GTEST_SKIP() << "no strace on PATH";
  struct Case {
    const char* what;
    std::string output;
  };
  const Case cases[] = {{"a new sorted copy", "NEW"}, {"a sorted copy over an old one", "OUT"}, {"the input", "IN"}};
  for (const Case& c : cases) {
    velt::test::TempFolder folder;
    velt::test::TempFolder traces;
    folder.Write("IN", "delta\nalpha\ncharlie\nbravo\n");
    folder.Write("OUT", "the old output\n");
    const std::string trace = traces.Path("trace");
    test::ChildOptions options;
    options.env = {"ASAN_OPTIONS=detect_leaks=0"};  // the leak check cannot run under a tracer
    const auto result = test::RunChild(
        {*strace, "-o", trace, "-s", "4096", "-e", "trace=openat,close,fsync,fdatasync,rename,renameat,renameat2",
         SORTF_BINARY, folder.Path("IN"), folder.Path(c.output), "/+1"},
        options);
    if (result.err.find("Operation not permitted") != std::string::npos) GTEST_SKIP() << result.err;
    ASSERT_EQ(result.status, 0) << c.what << ": " << result.err;
    EXPECT_EQ(folder.Read(c.output), "alpha\nbravo\ncharlie\ndelta\n") << c.what;
    const Events expected{"flush the file", "rename", "flush the folder"};
    EXPECT_EQ(FlushesAndRenames(trace, folder.path(), c.output), expected) << c.what << "\n" << traces.Read("trace");
  }
}

}  // namespace
}  // namespace velt::sortf
