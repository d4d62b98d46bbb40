// A writer killed part-way (kill -9 of sortf or COPY during a large write)
// leaves its temporary file; the next run of either program for that
// output removes it.  Only that goes: whatever else stands at a name
// alike stays as it was, be it a user's own file of the same shape,
// another output's temporary file, another user's, or not a lone regular
// file at all.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/files/temporary_name.h"
#include "harness/child_process.h"
#include "harness/in_child.h"
#include "harness/process_ids.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

using Names = std::vector<std::string>;
using velt::test::ChildOptions;
using velt::test::RunChild;
using velt::test::TempFolder;

// Serves as both user id and group id. chown and setuid take the bare number, so no account has to
// exist for it.
constexpr uid_t kNobody = 65534;

std::string LibexecTool(const std::string& name) { return std::string(LIBEXEC_DIR) + "/" + name; }

struct Program {
  const char* name;
  std::vector<std::string> argv;
};

// Both commands name IN and OUT without a path, so each run acts on the folder set in
// ChildOptions.
std::vector<Program> Programs() {
  return {{"sortf", {LibexecTool("sortf"), "IN", "OUT", "/+1"}}, {"COPY", {LibexecTool("vcmd"), "/C", "COPY IN OUT"}}};
}

enum class Plant { File, OthersFile, SecondLink, Link, Folder };

struct LookAlike {
  const char* what;
  std::string name;
  Plant plant;
};

// What stands at `name`, as lstat sees it, and what it holds.
std::string Look(const TempFolder& folder, const std::string& name) {
  struct stat info {};
  // lstat describes a symbolic link itself; stat would report the file it names, and a replaced
  // link could go unnoticed.
  if (::lstat(folder.Path(name).c_str(), &info) != 0) return "nothing";
  return std::to_string(info.st_ino) + " " + std::to_string(info.st_mode) + " " + std::to_string(info.st_uid) + " " +
         std::to_string(info.st_nlink) + " " + folder.Read(name);
}

// An ASSERT that fails here returns from this function only, which is why it must return void.
void PlantAt(const TempFolder& folder, const LookAlike& alike) {
  const std::string path = folder.Path(alike.name);
  switch (alike.plant) {
    case Plant::File: folder.Write(alike.name, std::string(4096, 'x')); break;
    case Plant::OthersFile:
      folder.Write(alike.name, "nobody's\n");
      ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
      break;
    case Plant::SecondLink:
      folder.Write("SECOND", "two names\n");
      ASSERT_EQ(::link(folder.Path("SECOND").c_str(), path.c_str()), 0);
      break;
    case Plant::Link:
      // The link's target is relative, so it resolves inside the test's folder. NAMED is there to
      // show whether a program followed the link.
      folder.Write("NAMED", "named by a link\n");
      ASSERT_EQ(::symlink("NAMED", path.c_str()), 0);
      break;
    case Plant::Folder: ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); break;
  }
}

TEST(StaleTemporaries, OnlyTheOutputsOwnAreRemovedAndEveryLookAlikeStays) {
  // Has to outlive both program runs, since the first look-alike counts as a live writer's only
  // while this process exists.
  const velt::test::RunningProcess running;
  const std::string host = HostForNames();
  const pid_t ended = velt::test::EndedProcessId();
  // Each entry misses being the stale file by one trait or so. OUT2 and the host with "-2" begin
  // like the real ones, which a prefix match would accept. The id with a leading 0 has the same
  // value as the real one and differs only in spelling. The suffix "backup" has six letters, just
  // like a real tag, and 9999999 lies above Linux's highest process id, 4194304.
  std::vector<LookAlike> alikes = {
      {"a writer that still runs", TemporaryName("OUT", running.pid(), host, "cccccc", 255), Plant::File},
      {"a user's file of the same shape", ".plan.9999999@" + host + ".backup", Plant::File},
      {"a user's file of the output's shape, an id never given out", ".OUT.9999999@" + host + ".backup", Plant::File},
      {"another output's", TemporaryName("IN", ended, host, "dddddd", 255), Plant::File},
      {"another output's, named like the output", TemporaryName("OUT2", ended, host, "dddddd", 255), Plant::File},
      {"another host's", TemporaryName("OUT", ended, host + "-2", "eeeeee", 255), Plant::File},
      {"an id written as no writer writes it", ".OUT.0" + std::to_string(ended) + "@" + host + ".ffffff", Plant::File},
      {"a file with two links", TemporaryName("OUT", ended, host, "hhhhhh", 255), Plant::SecondLink},
      {"a symbolic link", TemporaryName("OUT", ended, host, "iiiiii", 255), Plant::Link},
      {"a folder", TemporaryName("OUT", ended, host, "jjjjjj", 255), Plant::Folder},
  };
  if (::geteuid() == 0)  // only root may give a file to another user
    alikes.push_back({"another user's", TemporaryName("OUT", ended, host, "gggggg", 255), Plant::OthersFile});
  const std::string stale = TemporaryName("OUT", ended, host, "aaaaaa", 255);
  for (const Program& program : Programs()) {
    // A new folder for each program, or the first run would already have removed the stale file
    // the second has to find.
    TempFolder folder;
    folder.Write("IN", "b\na\n");
    folder.Write(stale, std::string(4096, 'x'));
    for (const LookAlike& alike : alikes) PlantAt(folder, alike);
    // Taken only after everything is planted, because a later link would change the link count of
    // a file already looked at.
    std::vector<std::string> before;
    for (const LookAlike& alike : alikes) before.push_back(Look(folder, alike.name));
    // Starts from the names really present, so the helper files SECOND and NAMED are included. The
    // erase relies on the stale file having been written above, as erasing end() is undefined.
    Names expected = folder.Names();
    expected.erase(std::find(expected.begin(), expected.end(), stale));
    expected.push_back("OUT");
    std::sort(expected.begin(), expected.end());
    ChildOptions options;
    options.folder = folder.path();
    const auto result = RunChild(program.argv, options);
    EXPECT_EQ(result.status, 0) << program.name << ": " << result.err;
    EXPECT_EQ(folder.Names(), expected) << program.name;
    for (std::size_t i = 0; i < alikes.size(); ++i)
      EXPECT_EQ(Look(folder, alikes[i].name), before[i]) << program.name << ", " << alikes[i].what;
    // SECOND and NAMED are not in the list of look-alikes, so their contents are checked here.
    EXPECT_EQ(folder.Read("SECOND"), "two names\n") << program.name;
    EXPECT_EQ(folder.Read("NAMED"), "named by a link\n") << program.name;
  }
}

// Run by an ordinary user in a folder open to all, where that user may
// remove any file, the programs still remove only that user's own.
TEST(StaleTemporaries, AnUnprivilegedUserRemovesOnlyTheirOwn) {
  if (::geteuid() != 0) GTEST_SKIP() << "the test sets up the files of two users as root";
  const std::string host = HostForNames();
  const std::string roots = TemporaryName("OUT", velt::test::EndedProcessId(), host, "rrrrrr", 255);
  // The differing tags keep the two names apart even if both calls return the same process id.
  const std::string own = TemporaryName("OUT", velt::test::EndedProcessId(), host, "oooooo", 255);
  for (const Program& program : Programs()) {
    TempFolder folder;
    // Without the sticky bit, write access to the folder is enough to remove root's file too, so
    // only the program's own check of the owner can spare it.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    folder.Write("IN", "b\na\n");
    folder.Write(roots, "root's\n");
    folder.Write(own, "nobody's\n");
    ASSERT_EQ(::chown(folder.Path(own).c_str(), kNobody, kNobody), 0);
    // Giving up root cannot be undone, so it happens in a child; the test itself needs root again
    // for the next program's chown. The outcome comes back as text.
    const std::string said = velt::test::InChild([&] {
      // The order matters: after setuid the process may no longer change its groups or its group
      // id.
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return std::string("no user");
      ChildOptions options;
      options.folder = folder.path();
      const auto result = RunChild(program.argv, options);
      return result.status == 0 ? std::string("done") : result.err;
    });
    EXPECT_EQ(said, "done") << program.name;
    Names expected{roots, "IN", "OUT"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected) << program.name;
    EXPECT_EQ(folder.Read(roots), "root's\n") << program.name;
  }
}

}  // namespace
}  // namespace velt::tools
