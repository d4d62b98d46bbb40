#include "vanished_pages.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace velt::list {

namespace {

// A viewer holds two mappings at most (the file shown and the next one a
// search looks into); tests hold a few more.
constexpr int kSlots = 32;

struct Slot {
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};  // page-aligned
  std::atomic<bool> vanished{false};
};

// Signal-handler state: the SIGBUS handler reads the slots, and the handler
// it replaced takes the faults that are not ours.
Slot gSlots[kSlots];
struct sigaction gPrevious {};
std::uintptr_t gPageSize = 4096;

static_assert(std::atomic<std::uintptr_t>::is_always_lock_free);

void OnBusError(int sig, siginfo_t* info, void*) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (info->si_code == BUS_ADRERR) {
    for (Slot& slot : gSlots) {
      const std::uintptr_t begin = slot.begin.load();
      const std::uintptr_t end = slot.end.load();
      if (at < begin || at >= end) continue;
      // The rest of the mapping at once: a cut removes the whole tail, and
      // a search running on through it must not fault page by page.
      const std::uintptr_t page = at & ~(gPageSize - 1);
      void* zeros =
          ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
      if (zeros == MAP_FAILED) break;
      slot.vanished.store(true);
      return;  // the read is done again, on the zero page
    }
  }
  ::sigaction(sig, &gPrevious, nullptr);
  // A fault comes again on return, now to the old handler; a sent signal
  // must be raised again.
  if (info->si_code <= 0) ::raise(sig);
}

// Installed when the first file is mapped, after the terminal layer has
// put its own crash handler in place, which then gets the faults not ours.
bool InstallHandler() {
  const long page = ::sysconf(_SC_PAGESIZE);
  if (page > 0) gPageSize = static_cast<std::uintptr_t>(page);
  struct sigaction sa {};
  sa.sa_sigaction = OnBusError;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigfillset(&sa.sa_mask);
  return ::sigaction(SIGBUS, &sa, &gPrevious) == 0;
}

}  // namespace

int WatchMapping(const void* data, std::size_t size) {
  static const bool installed = InstallHandler();
  if (!installed) return -1;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t end = begin + (size + gPageSize - 1) / gPageSize * gPageSize;
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = gSlots[i];
    if (slot.end.load() != 0) continue;
    slot.vanished.store(false);
    slot.begin.store(begin);
    slot.end.store(end);
    return i;
  }
  return -1;
}

void UnwatchMapping(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  gSlots[slot].end.store(0);
  gSlots[slot].begin.store(0);
  gSlots[slot].vanished.store(false);
}

bool PagesVanished(int slot) { return slot >= 0 && slot < kSlots && gSlots[slot].vanished.load(); }

}  // namespace velt::list
