// The signals around a temporary file: held back while it exists, and a
// write past the file-size limit failing instead of ending the program.
// Each case runs in a child, since it changes the process's signals.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "common/files/file_size_limit.h"
#include "common/files/reserve_room.h"
#include "common/files/signal_guard.h"
#include "common/files/write_all.h"
#include "harness/child_process.h"
#include "harness/in_child.h"
#include "harness/temp_folder.h"

namespace velt::tools {
namespace {

using velt::test::InChild;

std::string Disposition(int sig) {
  struct sigaction now {};
  ::sigaction(sig, nullptr, &now);
  return now.sa_handler == SIG_DFL ? "default" : now.sa_handler == SIG_IGN ? "ignored" : "handled";
}

TEST(FileSizeLimitFails, AWriteBeyondTheLimitFailsAndTheSignalIsGivenBackAfter) {
  velt::test::TempFolder folder;
  const std::string path = folder.Path("OUT");
  const std::string said = InChild([&] {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{100, 100};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("cannot limit the file size");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    std::string seen;
    {
      const FileSizeLimitFails limited;
      seen = Disposition(SIGXFSZ) + ", ";
      const Status written = WriteAll(fd, std::string(200, 'x'));
      seen += written.ok() ? "written" : std::string(std::strerror(written.err()));
    }
    ::close(fd);
    return seen + ", then " + Disposition(SIGXFSZ);
  });
  EXPECT_EQ(said, "ignored, File too large, then default");
}

// Room past the file-size limit fails before a byte is written, saying
// why; room within what the file has already takes nothing.
TEST(ReserveRoom, PastTheSizeLimitItFailsAndWithinTheFileItIsThere) {
  velt::test::TempFolder folder;
  const std::string path = folder.Write("OUT", std::string(150, 'x'));
  const std::string said = InChild([&] {
    const rlimit limit{100, 100};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("cannot limit the file size");
    const FileSizeLimitFails limited;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    const Status within = ReserveRoom(fd, 120, "no room");
    const Status past = ReserveRoom(fd, 200, "no room");
    ::close(fd);
    return (within.ok() ? std::string("within: ok") : "within: " + within.Text()) +
           (past.ok() ? ", past: ok" : ", past: " + past.Text());
  });
  EXPECT_EQ(said, "within: ok, past: no room: File too large");
  EXPECT_EQ(folder.Read("OUT"), std::string(150, 'x'));
}

// The signal is held while the guard lives and seen as pending; ignored by
// then, it is dropped when the guard goes, so that the child can say so.
TEST(SignalGuard, AnEndingSignalIsHeldAndSeenWhileTheGuardLives) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    const std::string said = InChild([sig] {
      ::signal(sig, SIG_DFL);
      std::string seen;
      {
        const SignalGuard guard;
        seen += guard.EndingSignalPending() ? "pending, " : "none, ";
        ::raise(sig);
        seen += guard.EndingSignalPending() ? "pending, " : "none, ";
        seen += "SIGXFSZ " + Disposition(SIGXFSZ);
        ::signal(sig, SIG_IGN);
      }
      return seen;
    });
    EXPECT_EQ(said, "none, pending, SIGXFSZ ignored") << ::strsignal(sig);
  }
}

TEST(SignalGuard, AHeldSignalEndsTheProgramWhenTheGuardGoes) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    const std::string said = InChild([sig] {
      ::signal(sig, SIG_DFL);
      {
        const SignalGuard guard;
        ::raise(sig);
      }
      return std::string("still running");
    });
    EXPECT_EQ(said, std::string("ended by signal ") + ::strsignal(sig));
  }
}

TEST(SignalGuard, ASignalAlreadyBlockedOutsideIsNotTheGuards) {
  const std::string said = InChild([] {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
    ::raise(SIGTERM);
    const SignalGuard guard;
    return std::string(guard.EndingSignalPending() ? "pending" : "not the guard's");
  });
  EXPECT_EQ(said, "not the guard's");
}

}  // namespace
}  // namespace velt::tools
