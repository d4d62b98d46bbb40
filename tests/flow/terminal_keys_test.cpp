// Keys as a terminal sends them, through the key decoder, on every bar:
// Alt held with a key, Ctrl-J and a typed character the PC had no code for
// are unused keys, so one short tone and nothing else; Return (CR) is
// still Enter.
#include <gtest/gtest.h>

#include "harness/session.h"

namespace velt::test {
namespace {

struct Place {
  const char* name;
  Script keys;  // from the start to the bar's key wait
};

const std::vector<Place>& WaitingBars() {
  static const std::vector<Place> bars{
      {"main bar on Options", {}}, {"main bar on Edit", {key::Right, key::Right}},
      {"Options bar", {"O"}},      {"Sort's choice bar", {"O", "S"}},
      {"help topic menu", {"H"}},  {"help Options topic menu", {"H", "O"}},
  };
  return bars;
}

// What each would be if ESC and the byte were two keys: ESC leaves a bar,
// the letters are hot, space and Alt-D's PC code are Right, CR is Enter.
const std::vector<std::pair<const char*, std::string>>& UnusedKeys() {
  static const std::vector<std::pair<const char*, std::string>> keys{
      {"Alt-O", "\x1bo"},
      {"Alt-Shift-O", "\x1bO"},
      {"Alt-Q", "\x1bq"},
      {"Alt-D",
       "\x1b"
       "d"},
      {"Alt-H", "\x1bh"},
      {"Alt-space", "\x1b "},
      {"Alt-Enter", "\x1b\r"},
      {"Alt-question mark", "\x1b?"},
      {"Ctrl-J", "\n"},
      // No PC code: the euro sign, Alt+x sent as 8-bit meta (o with
      // stroke), a Greek and a Cyrillic letter.
      {"euro sign", "\xe2\x82\xac"},
      {"8-bit meta Alt+x", "\xc3\xb8"},
      {"lambda", "\xce\xbb"},
      {"ya", "\xd1\x8f"},
      {"Alt-V, which the viewer takes as page up", "\x1bv"},
  };
  return keys;
}

TEST(TerminalKeys, AltKeysCtrlJAndCharactersWithoutAPcCodeGiveTheShortToneAndChangeNothing) {
  for (const Place& bar : WaitingBars()) {
    Session before;
    EXPECT_FALSE(before.Run(bar.keys)) << bar.name;
    for (const auto& [name, bytes] : UnusedKeys()) {
      SCOPED_TRACE(std::string(bar.name) + ", " + name);
      const Script typed = Typed(bytes);
      ASSERT_EQ(typed.size(), 1u);
      Session s;
      EXPECT_FALSE(s.Run(Join({bar.keys, typed})));
      EXPECT_EQ(s.ShortTones(), 1);
      EXPECT_EQ(s.speaker.tones.size(), 1u);
      EXPECT_EQ(s.last, before.last);
      EXPECT_EQ(s.v.windows.Count(), before.v.windows.Count());
      EXPECT_EQ(s.v.MainSel, before.v.MainSel);
      EXPECT_EQ(s.v.SubSel, before.v.SubSel);
      EXPECT_EQ(s.video().Cells(), before.video().Cells());
    }
  }
}

TEST(TerminalKeys, ReturnIsStillEnter) {
  ASSERT_EQ(Typed("\r"), Script{key::Enter});
  Session s;
  EXPECT_FALSE(s.Run(Typed("\r")));  // Enter on Options opens the Options bar
  EXPECT_EQ(s.last, Entry::OptionsBar);
  EXPECT_EQ(s.v.windows.Count(), 2);
  EXPECT_TRUE(s.speaker.tones.empty());
}

}  // namespace
}  // namespace velt::test
