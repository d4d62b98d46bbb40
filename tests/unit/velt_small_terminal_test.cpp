// The real velt on a terminal smaller than its screen, a pseudo-terminal
// that the test drives as a user and as the emulator would: asked once at
// start to grow, the notice in place of the screen meanwhile, every key
// answered there and then, Q leaving at once, and the screen back whole,
// with no key typed at the notice acting, once the terminal holds it.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness/pty_program.h"
#include "harness/temp_folder.h"
#include "velt_on_a_pty.h"

namespace velt {
namespace {

using test::ChildResult;
using test::kBanner;
using test::kBell;
using test::kMainScreen;
using test::kSizeRequest;
using test::OnAUsualTerminal;
using test::Pty;
using test::PtyProgram;
using test::QuitFromTheMainBar;
using test::TempFolder;

constexpr std::string_view kNoticeLine = "Q leaves; make the window larger to go on";

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// velt started on a pty of `cols` x `rows`.
struct SmallVelt {
  SmallVelt(int cols, int rows) : ready(pty.ok() && pty.SetSize(cols, rows)) {}
  TempFolder folder;
  Pty pty;
  bool ready;  // the pty is sized before velt starts on it
  PtyProgram velt{pty, {VELT_BINARY}, OnAUsualTerminal(folder.path())};
};

// What the emulator does with the request to become 80 x 25.
struct Emulator {
  const char* name;
  int cols = 0, rows = 0;   // the size it takes; 0: none
  std::string_view answer;  // bytes it sends back as input
  std::string_view notice;  // the notice then, or empty for none
};

TEST(SmallTerminal, AtStartTheTerminalIsAskedOnceToBecome80By25) {
  const Emulator emulators[] = {
      {"grows as asked", 80, 25, "", ""},
      {"refuses", 0, 0, "", "this one is 80 x 24."},
      // Only the size the terminal has counts, and its bytes are no keys.
      {"answers with a size it does not have", 0, 0, "\x1b[8;25;80t", "this one is 80 x 24."},
      {"grows to another size", 90, 24, "", "this one is 90 x 24."},
  };
  for (const Emulator& e : emulators) {
    SCOPED_TRACE(e.name);
    SmallVelt s(80, 24);
    ASSERT_TRUE(s.velt.WaitFor(kSizeRequest));
    if (e.cols != 0) {
      ASSERT_TRUE(s.velt.Resize(e.cols, e.rows));
    }
    s.velt.Type(e.answer);
    if (!e.notice.empty()) {
      ASSERT_TRUE(s.velt.WaitFor(e.notice)) << s.velt.written();
      ASSERT_TRUE(s.velt.WaitFor(kNoticeLine));
      s.velt.Settle(200);
      EXPECT_EQ(s.velt.SinceMark().find(kBell), std::string_view::npos) << "the answer's bytes rang as keys";
      ASSERT_TRUE(s.velt.Resize(80, 25));
    }
    ASSERT_TRUE(s.velt.WaitFor(kMainScreen));
    EXPECT_EQ(Count(s.velt.written(), kSizeRequest), 1u) << "asked more than once";
    if (e.notice.empty()) {
      EXPECT_EQ(s.velt.written().find("VELT needs"), std::string::npos) << "a notice though it grew";
    }
    QuitFromTheMainBar(s.velt);
  }
}

// The Options bar open, the terminal made 70 x 20 and back: F (which would
// start Files) and a lone ESC (which would close the bar) ring there; an S
// (which would start Sort) typed while VELT could not read it, with the
// resize behind it, is dropped; and the screen comes back as it was, the
// bar still open.
TEST(SmallTerminal, KeysAtTheNoticeAreAnsweredThereAndNoneActsAfterTheResize) {
  SmallVelt s(80, 25);
  ASSERT_TRUE(s.velt.WaitFor(kMainScreen));
  s.velt.Type("o");
  ASSERT_TRUE(s.velt.WaitFor("uto-S"));
  ASSERT_TRUE(s.velt.Resize(70, 20));
  ASSERT_TRUE(s.velt.WaitFor("this one is 70 x 20."));
  for (const std::string_view key : {"f", "\x1b"}) {
    s.velt.Type(key);
    ASSERT_TRUE(s.velt.WaitFor(kBell)) << "no tone for " << key;
  }
  ASSERT_EQ(::kill(s.velt.pid(), SIGSTOP), 0);
  s.velt.Type("s");
  s.velt.Settle(50);
  ASSERT_TRUE(s.velt.Resize(80, 25));
  ASSERT_EQ(::kill(s.velt.pid(), SIGCONT), 0);
  ASSERT_TRUE(s.velt.WaitFor("uto-S")) << "the screen did not come back with the bar open";
  s.velt.Settle(300);
  for (const char* acted : {"Functions", "Directory", "Invoked", "Terminate"})
    EXPECT_EQ(s.velt.written().find(acted), std::string::npos) << acted << ": a key typed at the notice acted";
  s.velt.Type("\x1b");  // the bar is still open: ESC closes it
  s.velt.Settle(100);
  QuitFromTheMainBar(s.velt);
}

// Q, q or F10 at the notice end VELT as Quit's Y does, without its
// question, from wherever it stood (here the Options bar): the banner, as
// far as the terminal holds it, and status 0.
TEST(SmallTerminal, QOrF10AtTheNoticeEndsAsQuitDoesWithoutTheQuestion) {
  for (const std::string_view key : {"q", "Q", "\x1b[21~"}) {
    SCOPED_TRACE(key);
    SmallVelt s(80, 25);
    ASSERT_TRUE(s.velt.WaitFor(kMainScreen));
    s.velt.Type("o");
    ASSERT_TRUE(s.velt.WaitFor("uto-S"));
    ASSERT_TRUE(s.velt.Resize(80, 24));
    ASSERT_TRUE(s.velt.WaitFor(kNoticeLine));
    s.velt.Type(key);
    const ChildResult ended = s.velt.End();
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(ended.err, "");
    EXPECT_NE(s.velt.SinceMark().find(kBanner), std::string_view::npos);
    EXPECT_EQ(s.velt.written().find("Terminate"), std::string::npos) << "asked";
  }
}

// Resizes one after another, each still too small, while the notice
// stands: it says the last size, and the screen comes back once it fits.
TEST(SmallTerminal, AResizeStormWhileTheNoticeShows) {
  SmallVelt s(80, 25);
  ASSERT_TRUE(s.velt.WaitFor(kMainScreen));
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(s.velt.Resize(50 + i % 29, 10 + i % 14));
  ASSERT_TRUE(s.velt.Resize(61, 17));
  ASSERT_TRUE(s.velt.WaitFor("this one is 61 x 17.")) << s.velt.SinceMark();
  s.velt.Settle(200);
  EXPECT_EQ(s.velt.SinceMark().find("this one is"), std::string_view::npos) << "a later notice of another size";
  ASSERT_TRUE(s.velt.Resize(80, 25));
  ASSERT_TRUE(s.velt.WaitFor(kMainScreen));
  QuitFromTheMainBar(s.velt);
}

}  // namespace
}  // namespace velt
