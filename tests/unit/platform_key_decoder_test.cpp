// The key decoder as a table: bytes in, PC keys out, whatever the split.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/keys.h"

namespace velt {
namespace {

using Millis = KeyDecoder::Millis;
using Keys = std::vector<std::string>;

// Feeds terminal bytes to KeyDecoder and compares the PC keys that come out. One table, Cases(),
// serves two tests: Decode runs a row whole, cut in two and byte by byte, and Show turns both key
// lists into text so that they compare in one step. The tests after the table call Feed, Next,
// Deadline and Discard by hand with made-up times, since the decoder knows the time only from the
// Millis it is given.
std::string Ext(unsigned char scan) { return ExtendedKey(scan); }
const std::string kUp = Ext(kScanUp), kDown = Ext(kScanDown), kLeft = Ext(kScanLeft),
                  kRight = Ext(kScanRight), kHome = Ext(kScanHome), kEnd = Ext(kScanEnd),
                  kPgUp = Ext(kScanPgUp), kPgDn = Ext(kScanPgDn), kIns = Ext(kScanIns),
                  kDel = Ext(kScanDel), kCtrlHome = Ext(kScanCtrlHome), kCtrlEnd = Ext(kScanCtrlEnd);
// F1 to F10 are counted up from kScanF1, so F(5) is kScanF1 + 4; F11 and F12 do not follow on and
// have constants of their own. n must be 1 to 12 and is not checked.
std::string F(int n) {
  if (n == 11) return Ext(kScanF11);
  if (n == 12) return Ext(kScanF12);
  return Ext(static_cast<unsigned char>(kScanF1 + n - 1));
}
const std::string kEscKey(1, kEsc);

// Brackets mark where one key ends and the next begins, so "1" and "2" as two keys give [31][32]
// while a single key "12" would give [3132]. Hex keeps control bytes readable in a failure.
std::string Show(const Keys& keys) {
  std::string out;
  for (const auto& key : keys) {
    out += "[";
    // Where char is signed, 0x82 would widen to a negative int and print as FFFFFF82; unsigned
    // char gives 82.
    for (unsigned char ch : key) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02X", ch);
      out += hex;
    }
    out += "]";
  }
  return out;
}

// Feeds the chunks one after another at time 0, takes every key, then lets
// the ESC wait run out and takes the rest.
Keys Decode(const std::vector<std::string>& chunks, bool utf8 = true) {
  // A fresh decoder for each call, so that a sequence cut off in one row cannot join the bytes of
  // the next.
  KeyDecoder d(utf8);
  Keys keys;
  for (const auto& chunk : chunks) {
    // The keys are taken after each chunk, so the decoder is also asked while a sequence is half
    // there and must hold it back. The time stays 0, so no wait can run out between chunks.
    d.Feed(chunk, Millis(0));
    while (auto key = d.Next(Millis(0))) keys.push_back(*key);
  }
  while (auto key = d.Next(Millis(1000))) keys.push_back(*key);
  return keys;
}

struct Case {
  const char* name;
  // A std::string and not a const char*, as the NUL row holds a zero byte that would end a C
  // string.
  std::string bytes;
  Keys keys;
};

// Built on the first call. Both table tests read each row, so its keys must not depend on how the
// bytes are split; cases that turn on time need a test of their own. In a new row, mind that a hex
// escape swallows each hex digit after it: ESC then "a" must be written as two literals.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Plain bytes.
      {"letter", "q", {"q"}},
      {"CR is Enter", "\r", {"\r"}},
      {"LF is Enter", "\n", {"\r"}},
      {"DEL is Backspace", "\x7f", {"\b"}},
      {"BS is Backspace", "\b", {"\b"}},
      {"Ctrl-C is a key", "\x03", {"\x03"}},
      {"Ctrl-backslash is a key", "\x1c", {"\x1c"}},
      {"NUL is Ctrl-@", std::string(1, '\0'), {Ext(3)}},
      {"lone ESC", "\x1b", {kEscKey}},
      {"ESC then a letter", "\x1bq", {kEscKey, "q"}},
      {"two ESCs", "\x1b\x1b", {kEscKey, kEscKey}},
      // xterm, normal and application cursor keys.
      {"CSI A", "\x1b[A", {kUp}},
      {"CSI B", "\x1b[B", {kDown}},
      {"CSI C", "\x1b[C", {kRight}},
      {"CSI D", "\x1b[D", {kLeft}},
      {"CSI H", "\x1b[H", {kHome}},
      {"CSI F", "\x1b[F", {kEnd}},
      {"SS3 A", "\x1bOA", {kUp}},
      {"SS3 D", "\x1bOD", {kLeft}},
      {"SS3 H", "\x1bOH", {kHome}},
      {"SS3 F", "\x1bOF", {kEnd}},
      {"SS3 P..S", "\x1bOP\x1bOQ\x1bOR\x1bOS", {F(1), F(2), F(3), F(4)}},
      {"CSI 15~..24~", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
       {F(5), F(6), F(7), F(8), F(9), F(10), F(11), F(12)}},
      {"editing keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {kIns, kDel, kPgUp, kPgDn}},
      // Modifiers are dropped, but Ctrl on Home and End.
      {"Ctrl-Up", "\x1b[1;5A", {kUp}},
      {"Shift-F1", "\x1b[1;2P", {F(1)}},
      {"Ctrl-F5", "\x1b[15;5~", {F(5)}},
      {"Shift-Del", "\x1b[3;2~", {kDel}},
      {"Alt-Home", "\x1b[1;3H", {kHome}},
      {"Ctrl-Home", "\x1b[1;5H", {kCtrlHome}},
      {"Ctrl-End", "\x1b[1;5F", {kCtrlEnd}},
      {"Ctrl-Shift-End", "\x1b[1;6F", {kCtrlEnd}},
      {"SS3 with modifier", "\x1bO5P", {F(1)}},
      {"SS3 with two numbers", "\x1bO1;2Q", {F(2)}},
      {"Alt by ESC prefix", "\x1b\x1b[A", {kUp}},
      // rxvt.
      {"rxvt F1..F4", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {F(1), F(2), F(3), F(4)}},
      {"rxvt Home End", "\x1b[7~\x1b[8~", {kHome, kEnd}},
      {"rxvt Ctrl-Home Ctrl-End", "\x1b[7^\x1b[8^", {kCtrlHome, kCtrlEnd}},
      {"rxvt Shift-arrows", "\x1b[a\x1b[b\x1b[c\x1b[d", {kUp, kDown, kRight, kLeft}},
      {"rxvt Ctrl-arrows", "\x1bOa\x1bOd", {kUp, kLeft}},
      {"rxvt Shift-Ins, Shift-F11", "\x1b[2$\x1b[23$", {kIns, F(11)}},
      {"rxvt Ctrl-Shift-PgUp", "\x1b[5@", {kPgUp}},
      // Linux console, tmux and screen.
      {"console F1..F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {F(1), F(2), F(3), F(4), F(5)}},
      {"tmux Home End", "\x1b[1~\x1b[4~", {kHome, kEnd}},
      // kitty and xterm's modifyOtherKeys.
      {"kitty CSI u letter", "\x1b[97;5u", {"a"}},
      {"kitty CSI u Enter", "\x1b[13u", {"\r"}},
      {"kitty CSI u ESC", "\x1b[27u", {kEscKey}},
      {"kitty keypad digit", "\x1b[57399u", {"0"}},
      {"modifyOtherKeys", "\x1b[27;5;97~", {"a"}},
      {"keypad in application mode", "\x1bOM\x1bOq\x1bOk", {"\r", "1", "+"}},
      // Unknown sequences vanish whole.
      {"unknown tilde number", "\x1b[99~x", {"x"}},
      {"device attributes report", "\x1b[?1;2cx", {"x"}},
      {"cursor position report", "\x1b[12;40Rx", {"x"}},
      {"focus event", "\x1b[Ix", {"x"}},
      {"SGR mouse report", "\x1b[<0;10;5Mx", {"x"}},
      {"console unknown", "\x1b[[Zx", {"x"}},
      {"CSI with intermediate", "\x1b[1 qx", {"x"}},
      // Cut off: the broken sequence goes, the byte that broke it stays.
      {"cut by Enter", "\x1b[1;5\r", {"\r"}},
      {"cut by a new sequence", "\x1b[1\x1b[B", {kDown}},
      {"cut off at the end", "\x1b[1;5", {}},
      {"SS3 cut off", "\x1bO", {}},
      {"runaway parameters", "\x1b[" + std::string(100, '1') + "~x", {"x"}},
      {"runaway then a key", "\x1b[" + std::string(40, ';') + "\r", {"\r"}},
      // Typed characters in UTF-8 arrive as the PC's codes.
      {"e acute", "\xc3\xa9", {"\x82"}},
      {"box drawing typed", "\xe2\x94\x80", {"\xc4"}},
      {"not on the PC", "\xe2\x82\xacx", {"x"}},
      {"stray continuation", "\xa9x", {"x"}},
      {"overlong form", "\xe0\x82\xa2x", {"x"}},
      {"broken UTF-8", "\xc3x", {"x"}},
      {"UTF-8 cut off", "\xe2\x94", {}},
      {"mixed", "a\x1b[Bb\x1bOPc", {"a", kDown, "b", F(1), "c"}},
  };
  return cases;
}

// The whole row arrives in one Feed. A row that expects no key, such as "SS3 cut off", compares
// two empty strings.
TEST(KeyDecoder, DecodesEveryForm) {
  for (const Case& c : Cases())
    EXPECT_EQ(Show(Decode({c.bytes})), Show(c.keys)) << c.name;
}

// A read from a terminal can end inside a sequence. "\x1b[A" is tried as ESC and "[A", as "ESC ["
// and "A", and then as three single bytes; each way must give one Up key. UTF-8 characters are cut
// in the same way.
TEST(KeyDecoder, AnySplitDecodesTheSame) {
  for (const Case& c : Cases()) {
    // From 1 to size - 1, so neither half is empty. A row of one byte has no cut and runs only in
    // the byte by byte part.
    for (std::size_t cut = 1; cut < c.bytes.size(); ++cut)
      EXPECT_EQ(Show(Decode({c.bytes.substr(0, cut), c.bytes.substr(cut)})), Show(c.keys))
          << c.name << " cut at " << cut;
    std::vector<std::string> bytes;
    for (char ch : c.bytes) bytes.emplace_back(1, ch);
    EXPECT_EQ(Show(Decode(bytes)), Show(c.keys)) << c.name << " byte by byte";
  }
}

// With UTF-8 off, 0x82 and 0xC4 are keys as they stand. With it on, the table gets the same two
// codes from the characters' UTF-8 bytes.
TEST(KeyDecoder, WithoutUtf8HighBytesAreCodes) {
  EXPECT_EQ(Show(Decode({"\x82\xc4"}, false)), Show({"\x82", "\xc4"}));
}

// A lone ESC may be the key or the start of a sequence, so it is held for 25 ms after it came. Fed
// at 100, it is still held at 124 and given at 125: the deadline itself counts as over.
TEST(KeyDecoder, LoneEscWaitsTwentyFiveMilliseconds) {
  KeyDecoder d;
  d.Feed("\x1b", Millis(100));
  EXPECT_FALSE(d.Next(Millis(100)));
  // A point on the caller's clock, 100 + 25, not a time left to wait.
  EXPECT_EQ(d.Deadline(), Millis(125));
  EXPECT_FALSE(d.Next(Millis(124)));
  EXPECT_EQ(d.Next(Millis(125)), kEscKey);
  EXPECT_FALSE(d.Next(Millis(200)));
  // Nothing is held any more, so there is no time to wait for.
  EXPECT_FALSE(d.Deadline());
}

// The 25 ms count from the last byte, not from the ESC. "[" at 20 moves the end from 25 to 45, so
// at 40 the sequence is still open and "A" completes it.
TEST(KeyDecoder, EachByteRestartsTheWait) {
  KeyDecoder d;
  d.Feed("\x1b", Millis(0));
  EXPECT_FALSE(d.Next(Millis(20)));
  d.Feed("[", Millis(20));
  EXPECT_FALSE(d.Next(Millis(40)));
  d.Feed("A", Millis(40));
  EXPECT_EQ(d.Next(Millis(40)), kUp);
}

// A key once given cannot be taken back, so the "[A" that follows 10 ms later is two plain keys
// and not an Up.
TEST(KeyDecoder, EscThatTimedOutIsNotJoinedToLaterBytes) {
  KeyDecoder d;
  d.Feed("\x1b", Millis(0));
  EXPECT_EQ(d.Next(Millis(30)), kEscKey);
  d.Feed("[A", Millis(40));
  EXPECT_EQ(d.Next(Millis(40)), "[");
  EXPECT_EQ(d.Next(Millis(40)), "A");
}

TEST(KeyDecoder, CutOffSequenceIsDroppedWhenTheWaitEnds) {
  KeyDecoder d;
  d.Feed("\x1b[1;", Millis(0));
  EXPECT_FALSE(d.Next(Millis(24)));
  // Nothing at 24 because the decoder still waits, nothing at 25 because it has dropped the bytes.
  // Next looks the same in both cases; the empty Deadline below tells them apart. A lone ESC would
  // have become a key here.
  EXPECT_FALSE(d.Next(Millis(25)));
  EXPECT_FALSE(d.Deadline());
  d.Feed("5A", Millis(30));  // the rest, too late: plain keys now
  EXPECT_EQ(d.Next(Millis(30)), "5");
  EXPECT_EQ(d.Next(Millis(30)), "A");
}

// "x" is given at once though a half sequence stands behind it, and "y" must wait until that
// sequence has given its key.
TEST(KeyDecoder, KeysWaitingBehindASequenceComeInOrder) {
  KeyDecoder d;
  d.Feed("x\x1b[", Millis(0));
  EXPECT_EQ(d.Next(Millis(0)), "x");
  EXPECT_FALSE(d.Next(Millis(0)));
  d.Feed("6~y", Millis(5));
  EXPECT_EQ(d.Next(Millis(5)), kPgDn);
  EXPECT_EQ(d.Next(Millis(5)), "y");
}

// Keys typed ahead of an outside program are dropped, a half sequence too.
TEST(KeyDecoder, DiscardDropsEverythingNotYetDelivered) {
  KeyDecoder d;
  d.Feed("e\rq\x1b[", Millis(0));
  EXPECT_EQ(d.Next(Millis(0)), "e");
  d.Discard();
  // 100 is well past the wait that began at 0, so an ESC still held would come out here as a key.
  EXPECT_FALSE(d.Next(Millis(100)));
  EXPECT_FALSE(d.Deadline());
  d.Feed("6~z", Millis(200));  // the rest of the dropped sequence is not joined to anything
  EXPECT_EQ(d.Next(Millis(200)), "6");
}

}  // namespace
}  // namespace velt
