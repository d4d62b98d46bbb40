// A writer killed part-way (kill -9 of sortf or COPY during a large write)
// leaves its temporary file; the next run of either program in that folder
// removes it, and leaves the temporary files of writers that still run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/temporary_name.h"
#include "harness/child_process.h"
#include "harness/process_ids.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

using velt::testing::ChildOptions;
using velt::testing::run_child;

std::string LibexecTool(const std::string& name) { return std::string(LIBEXEC_DIR) + "/" + name; }

TEST(StaleTemporaries, AreRemovedAtTheNextStartAndLiveOnesAreLeft) {
  struct Run {
    const char* name;
    std::vector<std::string> argv;
  };
  const Run runs[] = {{"sortf", {LibexecTool("sortf"), "IN", "OUT", "/+1"}},
                      {"COPY", {LibexecTool("vcmd"), "/C", "COPY IN OUT"}}};
  for (const Run& run : runs) {
    velt::test::TempFolder folder;
    const velt::test::RunningProcess writer;
    const std::string host = HostForNames();
    const std::string stale = TemporaryName("OUT", velt::test::EndedProcessId(), host, "aaaaaa", 255);
    const std::string staleOfAnother = TemporaryName("IN", velt::test::EndedProcessId(), host, "bbbbbb", 255);
    const std::string live = TemporaryName("OUT", writer.pid(), host, "cccccc", 255);
    folder.Write("IN", "b\na\n");
    for (const std::string& name : {stale, staleOfAnother, live}) folder.Write(name, std::string(4096, 'x'));
    ChildOptions options;
    options.folder = folder.path();
    const auto result = run_child(run.argv, options);
    EXPECT_EQ(result.status, 0) << run.name << ": " << result.err;
    std::vector<std::string> expected{live, "IN", "OUT"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected) << run.name;
  }
}

}  // namespace
}  // namespace velt::tools
