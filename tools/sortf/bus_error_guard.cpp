#include "bus_error_guard.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>

namespace velt::sortf {

namespace {

// What the handler needs, filled before it is installed: it may use only
// async-signal-safe calls, so no allocation and no std::string.
struct Cleanup {
  char temp_path[PATH_MAX] = {};
  char message[2 * PATH_MAX + 128] = {};
  std::size_t message_size = 0;
};

Cleanup cleanup;
std::atomic_flag handling = ATOMIC_FLAG_INIT;

void CopyText(const std::string& text, char* to, std::size_t room, std::size_t& size) {
  size = std::min(text.size(), room - 1);
  std::copy_n(text.data(), size, to);
  to[size] = '\0';
}

void OnBusError(int) {
  // Several sorting threads may fault at once: one cleans up, the rest wait
  // for its _exit.
  if (handling.test_and_set()) {
    while (true) ::pause();
  }
  ::unlink(cleanup.temp_path);
  [[maybe_unused]] const ssize_t said = ::write(STDERR_FILENO, cleanup.message, cleanup.message_size);
  ::_exit(1);
}

}  // namespace

BusErrorGuard::BusErrorGuard(const std::string& temp_path, const std::string& message) {
  std::size_t unused = 0;
  CopyText(temp_path, cleanup.temp_path, sizeof cleanup.temp_path, unused);
  CopyText(message + "\n", cleanup.message, sizeof cleanup.message, cleanup.message_size);
  struct sigaction action {};
  action.sa_handler = OnBusError;
  sigfillset(&action.sa_mask);
  sigaction(SIGBUS, &action, &old_);
}

BusErrorGuard::~BusErrorGuard() { sigaction(SIGBUS, &old_, nullptr); }

}  // namespace velt::sortf
