// The real list on a terminal of its own: a file of records gets the ruler
// and the count of the records that break its shape; --records and
// --no-records decide for any file whatever its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/pty.h"
#include "harness/pty_program.h"
#include "harness/pty_screen.h"
#include "harness/temp_folder.h"

namespace velt::list {
namespace {

constexpr int kShownWithin = 10000;  // ms: long enough on a loaded machine

// list on an 80 x 25 pty of its own, its screen read cell by cell.
struct ListOnPty : test::ProgramOnScreen {
  ListOnPty(std::vector<std::string> args, const std::string& folder) : ProgramOnScreen(Argv(args), folder) {}
  static std::vector<std::string> Argv(std::vector<std::string> args) {
    args.insert(args.begin(), LIST_BINARY);
    return args;
  }
  std::string Row(int row) const {
    const std::string text = screen.Text();
    std::size_t at = 0;
    for (int r = 1; r < row; ++r) at = text.find('\n', at) + 1;
    return text.substr(at, text.find('\n', at) - at);
  }
};

// The second and the fourth record share a name.
const std::string kRecords =
    "Moore, Linda             Dev-Ring                8761  048         Shipping\n"
    "Perez, David             Eng_Ring1               3870  784         R&D\n"
    "HNguyen                  hq_backbone             0014  192         Accounting\n"
    "Perez, David             Ops-LAN                 0093  356         Sales\n";

TEST(ListRecordsOnATerminal, TheCommandLineDecidesWhichFilesAreRecords) {
  test::TempFolder folder;
  folder.Write("notes", kRecords);
  folder.Write("WIRDAT", kRecords);
  struct Case {
    std::vector<std::string> args;
    bool records;
  };
  const Case cases[] = {
      {{"WIRDAT"}, true},
      {{"notes"}, false},
      {{"--records", "notes"}, true},
      {{"--no-records", "WIRDAT"}, false},
  };
  for (const Case& c : cases) {
    ListOnPty list(c.args, folder.path());
    ASSERT_TRUE(list.pty.ok()) << "no pseudo-terminal";
    ASSERT_TRUE(list.screen.Shows("HNguyen", kShownWithin)) << list.screen.Text();
    EXPECT_EQ(list.Row(2).starts_with("User name+"), c.records) << c.args.back() << "\n" << list.screen.Text();
    EXPECT_EQ(list.Row(1).find("2 break the shape") != std::string::npos, c.records) << list.Row(1);
    list.program.Type("q");
    EXPECT_EQ(list.program.End().status, 0);
  }
}

}  // namespace
}  // namespace velt::list
