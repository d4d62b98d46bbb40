// The key decoder as tables: bytes in, PC keys, mouse events and pastes
// out, whatever the split.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "keyboard/key_decoder.h"
#include "pc/keys.h"

namespace velt {
namespace {

using Millis = KeyDecoder::Millis;
using Keys = std::vector<std::string>;
using Events = std::vector<InputEvent>;
// Late enough for every wait to have run out.
constexpr Millis kSettled = std::max(KeyDecoder::kEscWait, KeyDecoder::kPasteWait);

std::string Ext(unsigned char scan) { return ExtendedKey(scan); }
const std::string kUp = Ext(kScanUp), kDown = Ext(kScanDown), kLeft = Ext(kScanLeft), kRight = Ext(kScanRight),
                  kHome = Ext(kScanHome), kEnd = Ext(kScanEnd), kPgUp = Ext(kScanPgUp), kPgDn = Ext(kScanPgDn),
                  kIns = Ext(kScanIns), kDel = Ext(kScanDel), kCtrlHome = Ext(kScanCtrlHome),
                  kCtrlEnd = Ext(kScanCtrlEnd);
std::string F(int n) {
  if (n == 11) return Ext(kScanF11);
  if (n == 12) return Ext(kScanF12);
  return Ext(static_cast<unsigned char>(kScanF1 + n - 1));
}
const std::string kEscKey(1, kEsc);
const std::string kAlt = Ext(kScanAlt);
const std::string kNoPcCode = Ext(kScanNoPcCode);

std::string Hex(const std::string& bytes) {
  std::string out;
  for (unsigned char ch : bytes) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", ch);
    out += hex;
  }
  return out;
}

std::string Show(const Keys& keys) {
  std::string out;
  for (const auto& key : keys) out += "[" + Hex(key) + "]";
  return out;
}

std::string Show(const InputEvent& event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) return "[key " + Hex(key->key) + "]";
  if (const auto* paste = std::get_if<PasteEvent>(&event)) return "[paste " + Hex(paste->text) + "]";
  const auto& m = std::get<MouseEvent>(event);
  static const char* const kNames[] = {"left", "middle", "right", "wheel-up", "wheel-down"};
  return std::string("[") + kNames[static_cast<int>(m.button)] + (m.press ? " press " : " release ") +
         std::to_string(m.row) + "," + std::to_string(m.column) + "]";
}

std::string ShowEvents(const Events& events) {
  std::string out;
  for (const auto& event : events) out += Show(event);
  return out;
}

// Feeds the chunks one after another at time 0, takes every key, then lets
// the waits run out and takes the rest.
Keys Decode(const std::vector<std::string>& chunks, bool utf8 = true, KeyForms forms = {}) {
  KeyDecoder d(utf8, KeyDecoder::kPastePiece, forms);
  Keys keys;
  for (const auto& chunk : chunks) {
    d.Feed(chunk, Millis(0));
    while (auto key = d.Next(Millis(0))) keys.push_back(*key);
  }
  while (auto key = d.Next(kSettled)) keys.push_back(*key);
  return keys;
}

// The same for every event, with pastes in pieces of `piece` bytes.
Events DecodeEvents(const std::vector<std::string>& chunks, bool utf8 = true,
                    std::size_t piece = KeyDecoder::kPastePiece) {
  KeyDecoder d(utf8, piece);
  Events events;
  for (const auto& chunk : chunks) {
    d.Feed(chunk, Millis(0));
    while (auto event = d.NextEvent(Millis(0))) events.push_back(*event);
  }
  while (auto event = d.NextEvent(kSettled)) events.push_back(*event);
  return events;
}

// The bytes whole, cut once at every place, and one by one.
std::vector<std::vector<std::string>> Splits(const std::string& bytes) {
  std::vector<std::vector<std::string>> splits{{bytes}};
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) splits.push_back({bytes.substr(0, cut), bytes.substr(cut)});
  std::vector<std::string> each;
  for (char ch : bytes) each.emplace_back(1, ch);
  splits.push_back(each);
  return splits;
}

struct Case {
  const char* name;
  std::string bytes;
  Keys keys;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Plain bytes.
      {"letter", "q", {"q"}},
      {"CR is Enter", "\r", {"\r"}},
      {"LF is Ctrl-J", "\n", {"\n"}},
      {"CR LF is Enter and Ctrl-J", "\r\n", {"\r", "\n"}},
      {"DEL is Backspace", "\x7f", {"\b"}},
      {"BS is Backspace", "\b", {"\b"}},
      {"Ctrl-C is a key", "\x03", {"\x03"}},
      {"Ctrl-backslash is a key", "\x1c", {"\x1c"}},
      {"NUL is Ctrl-@", std::string(1, '\0'), {Ext(3)}},
      {"lone ESC", "\x1b", {kEscKey}},
      {"two ESCs", "\x1b\x1b", {kEscKey, kEscKey}},
      // ESC with a byte that starts no sequence: Alt held with that key.
      {"Alt-letter", "\x1bo", {kAlt}},
      {"Alt-D, not a space",
       "\x1b"
       "d",
       {kAlt}},
      {"Alt-Enter", "\x1b\r", {kAlt}},
      {"Alt-space", "\x1b ", {kAlt}},
      {"Alt-Ctrl-J", "\x1b\n", {kAlt}},
      {"Alt with a UTF-8 character", "\x1b\xc3\xa9x", {kAlt, "x"}},
      {"Alt-Shift-O, nothing after", "\x1bO", {kAlt}},
      {"Alt-[, nothing after", "\x1b[", {kAlt}},
      {"ESC then Alt-letter", "\x1b\x1bq", {kEscKey, kAlt}},
      {"Alt-letters in a row", "\x1bq\x1by", {kAlt, kAlt}},
      {"Alt-V, unless asked for", "\x1bv", {kAlt}},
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
      {"CSI 15~..24~",
       "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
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
      {"X10 mouse report", "\x1b[M !!x", {"x"}},
      {"paste of q and y", "\x1b[200~qy\x1b[201~x", {"x"}},
      {"paste of keys", "\x1b[200~\r\x1b[A\x1a\x1bq\x1b[201~x", {"x"}},
      {"console unknown", "\x1b[[Zx", {"x"}},
      {"CSI with intermediate", "\x1b[1 qx", {"x"}},
      // Cut off: the broken sequence goes, the byte that broke it stays.
      {"cut by Enter", "\x1b[1;5\r", {"\r"}},
      {"cut by a new sequence", "\x1b[1\x1b[B", {kDown}},
      {"cut off at the end", "\x1b[1;5", {}},
      {"SS3 cut off", "\x1bO5", {}},
      {"runaway parameters", "\x1b[" + std::string(100, '1') + "~x", {"x"}},
      {"runaway then a key", "\x1b[" + std::string(40, ';') + "\r", {"\r"}},
      // Typed characters in UTF-8 arrive as the PC's codes.
      {"e acute", "\xc3\xa9", {"\x82"}},
      {"box drawing typed", "\xe2\x94\x80", {"\xc4"}},
      {"not on the PC", "\xe2\x82\xacx", {kNoPcCode, "x"}},
      {"8-bit meta Alt+x, o with stroke", "\xc3\xb8", {kNoPcCode}},
      {"Greek and Cyrillic", "\xce\xbb\xd1\x8f", {kNoPcCode, kNoPcCode}},
      {"stray continuation", "\xa9x", {"x"}},
      {"overlong form", "\xe0\x82\xa2x", {"x"}},
      {"a surrogate", "\xed\xa0\x80x", {"x"}},
      {"kitty CSI u beyond ASCII", "\x1b[233u\x1b[322ux", {"\x82", kNoPcCode, "x"}},
      {"broken UTF-8", "\xc3x", {"x"}},
      {"UTF-8 cut off", "\xe2\x94", {}},
      {"mixed", "a\x1b[Bb\x1bOPc", {"a", kDown, "b", F(1), "c"}},
  };
  return cases;
}

TEST(KeyDecoder, DecodesEveryForm) {
  for (const Case& c : Cases()) EXPECT_EQ(Show(Decode({c.bytes})), Show(c.keys)) << c.name;
}

TEST(KeyDecoder, AnySplitDecodesTheSame) {
  for (const Case& c : Cases())
    for (const auto& chunks : Splits(c.bytes))
      EXPECT_EQ(Show(Decode(chunks)), Show(c.keys))
          << c.name << ", first of " << chunks.size() << " chunks " << chunks[0].size() << " bytes";
}

// A program that keeps its text in UTF-8 asks for typed characters so:
// every one comes as its UTF-8, whether the PC had it or not; what is no
// character still goes.
TEST(KeyDecoder, TypedCharactersAsUtf8) {
  const Case cases[] = {
      {"e acute", "\xc3\xa9", {"\xc3\xa9"}},
      {"not on the PC", "\xe2\x82\xacx", {"\xe2\x82\xac", "x"}},
      {"l with stroke", "\xc5\x82", {"\xc5\x82"}},
      {"four bytes", "\xf0\x9f\x98\x80", {"\xf0\x9f\x98\x80"}},
      {"kitty CSI u beyond ASCII", "\x1b[322u\x1b[233;2u", {"\xc5\x82", "\xc3\xa9"}},
      {"modifyOtherKeys beyond ASCII", "\x1b[27;2;8364~", {"\xe2\x82\xac"}},
      {"kitty CSI u of a surrogate", "\x1b[55296ux", {"x"}},
      {"overlong form", "\xe0\x82\xa2x", {"x"}},
      {"a surrogate", "\xed\xa0\x80x", {"x"}},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80x", {"x"}},
      {"broken UTF-8", "\xc3x", {"x"}},
      {"Alt with a character", "\x1b\xc5\x82x", {kAlt, "x"}},
      {"ASCII as ever", "a\x1b[B", {"a", kDown}},
  };
  for (const Case& c : cases) {
    for (const auto& chunks : Splits(c.bytes)) {
      KeyDecoder d(true, KeyDecoder::kPastePiece, KeyText::Utf8);
      Keys keys;
      for (const auto& chunk : chunks) {
        d.Feed(chunk, Millis(0));
        while (auto key = d.Next(Millis(0))) keys.push_back(*key);
      }
      while (auto key = d.Next(kSettled)) keys.push_back(*key);
      EXPECT_EQ(Show(keys), Show(c.keys)) << c.name << ", in " << chunks.size() << " chunks";
    }
  }
}

// ed asks for Shift with Up, Down and F1 to F10 as keys of their own, in
// every form a terminal sends them; every other program gets the keys
// without Shift, as ever, and Shift with any other key is dropped for ed too.
TEST(KeyDecoder, ShiftKeptOnlyForTheProgramThatAsks) {
  const std::string shiftUp = Ext(kScanShiftUp), shiftDown = Ext(kScanShiftDown);
  const auto shiftF = [](int n) { return Ext(static_cast<unsigned char>(kScanShiftF1 + n - 1)); };
  struct ShiftCase {
    const char* name;
    std::string bytes;
    Keys kept, dropped;
  };
  const ShiftCase cases[] = {
      {"xterm Shift-Up, Shift-Down", "[1;2A[1;2B", {shiftUp, shiftDown}, {kUp, kDown}},
      {"with Ctrl or Alt too", "[1;6A[1;4B", {shiftUp, shiftDown}, {kUp, kDown}},
      {"SS3 with Shift", "O2A", {shiftUp}, {kUp}},
      {"rxvt Shift-arrows", "[a[b[c[d", {shiftUp, shiftDown, kRight, kLeft}, {kUp, kDown, kRight, kLeft}},
      {"xterm Shift-F7", "[18;2~", {shiftF(7)}, {F(7)}},
      {"xterm Shift-F1, Shift-F4", "[1;2P[1;2S", {shiftF(1), shiftF(4)}, {F(1), F(4)}},
      {"console and rxvt Shift-F3..F10",
       "[25~[26~[28~[29~[31~[32~[33~[34~x",
       {shiftF(3), shiftF(4), shiftF(5), shiftF(6), shiftF(7), shiftF(8), shiftF(9), shiftF(10), "x"},
       {"x"}},
      {"plain keys stay", "[A[B[18~", {kUp, kDown, F(7)}, {kUp, kDown, F(7)}},
      {"Shift with other keys dropped",
       "[1;2C[1;2H[3;2~[24;2~[2$",
       {kRight, kHome, kDel, F(12), kIns},
       {kRight, kHome, kDel, F(12), kIns}},
      {"Ctrl alone is no Shift", "[1;5A[1;5H", {kUp, kCtrlHome}, {kUp, kCtrlHome}},
  };
  for (const ShiftCase& c : cases) {
    for (const auto& chunks : Splits(c.bytes)) {
      EXPECT_EQ(Show(Decode(chunks, true, KeyForms{KeyText::Utf8, true})), Show(c.kept)) << c.name;
      EXPECT_EQ(Show(Decode(chunks)), Show(c.dropped)) << c.name;
    }
  }
}

// list asks for Alt-V, its page up as in pagers; to every other program it
// is one Alt key like the others.
TEST(KeyDecoder, AltVKeptOnlyForTheProgramThatAsks) {
  const std::string altV = Ext(kScanAltV);
  for (const auto& chunks : Splits("\x1bv\x1bV\x1bw\x1b\x1bv")) {
    EXPECT_EQ(Show(Decode(chunks, true, KeyForms{KeyText::Utf8, false, true})),
              Show({altV, altV, kAlt, kEscKey, altV}));
    EXPECT_EQ(Show(Decode(chunks)), Show({kAlt, kAlt, kAlt, kEscKey, kAlt}));
  }
}

TEST(KeyDecoder, WithoutUtf8HighBytesAreCodes) { EXPECT_EQ(Show(Decode({"\x82\xc4"}, false)), Show({"\x82", "\xc4"})); }

TEST(KeyDecoder, LoneEscWaitsTwentyFiveMilliseconds) {
  KeyDecoder d;
  d.Feed("\x1b", Millis(100));
  EXPECT_FALSE(d.Next(Millis(100)));
  EXPECT_EQ(d.Deadline(), Millis(125));
  EXPECT_FALSE(d.Next(Millis(124)));
  EXPECT_EQ(d.Next(Millis(125)), kEscKey);
  EXPECT_FALSE(d.Next(Millis(200)));
  EXPECT_FALSE(d.Deadline());
}

TEST(KeyDecoder, EachByteRestartsTheWait) {
  KeyDecoder d;
  d.Feed("\x1b", Millis(0));
  EXPECT_FALSE(d.Next(Millis(20)));
  d.Feed("[", Millis(20));
  EXPECT_FALSE(d.Next(Millis(40)));
  d.Feed("A", Millis(40));
  EXPECT_EQ(d.Next(Millis(40)), kUp);
}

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
  EXPECT_FALSE(d.Next(Millis(25)));
  EXPECT_FALSE(d.Deadline());
  d.Feed("5A", Millis(30));  // the rest, too late: plain keys now
  EXPECT_EQ(d.Next(Millis(30)), "5");
  EXPECT_EQ(d.Next(Millis(30)), "A");
}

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
  EXPECT_FALSE(d.Next(Millis(100)));
  EXPECT_FALSE(d.Deadline());
  d.Feed("6~z", Millis(200));  // the rest of the dropped sequence is not joined to anything
  EXPECT_EQ(d.Next(Millis(200)), "6");
}

// Mouse reports and pastes, as events of their own.

InputEvent Key(std::string key) { return KeyEvent{std::move(key)}; }
InputEvent Press(MouseButton button, int row, int column) { return MouseEvent{button, true, row, column}; }
InputEvent Release(MouseButton button, int row, int column) { return MouseEvent{button, false, row, column}; }
InputEvent Paste(std::string text) { return PasteEvent{std::move(text)}; }
constexpr auto kLeftButton = MouseButton::Left, kMiddleButton = MouseButton::Middle, kRightButton = MouseButton::Right,
               kWheelUp = MouseButton::WheelUp, kWheelDown = MouseButton::WheelDown;

struct EventCase {
  std::string name;
  std::string bytes;
  Events events;
  std::size_t piece = KeyDecoder::kPastePiece;
};

// Reports that are nobody's click: each is dropped whole, the key after it stays.
const std::vector<std::pair<const char*, std::string>>& DroppedReports() {
  static const std::vector<std::pair<const char*, std::string>> reports = {
      {"SGR motion with a button", "\x1b[<32;5;5M"},
      {"SGR motion without one", "\x1b[<35;5;5M"},
      {"SGR wheel tilted", "\x1b[<66;5;5M"},
      {"SGR button 8", "\x1b[<128;5;5M"},
      {"SGR button code out of range", "\x1b[<1000;5;5M"},
      {"SGR two numbers", "\x1b[<0;10M"},
      {"SGR four numbers", "\x1b[<0;10;5;1M"},
      {"SGR empty number", "\x1b[<0;;5M"},
      {"SGR sub-parameter", "\x1b[<0:2;10;5M"},
      {"SGR second <", "\x1b[<<0;10;5M"},
      {"SGR column 0", "\x1b[<0;0;5M"},
      {"SGR row 0", "\x1b[<0;10;0M"},
      {"SGR with an intermediate", "\x1b[<0;10;5 M"},
      {"X10 release (of which button?)", "\x1b[M#!!"},
      {"X10 motion", "\x1b[M@!!"},
      {"X10 column 0", "\x1b[M  !"},
      {"X10 overflow as NUL", std::string("\x1b[M !\0", 6)},
      {"X10 button byte below 32", "\x1b[M\x1f!!"},
  };
  return reports;
}

const std::vector<EventCase>& EventCases() {
  static const std::vector<EventCase> cases = [] {
    std::vector<EventCase> c = {
        // SGR: CSI < code ; column ; row, M pressed, m released.
        {"SGR left press", "\x1b[<0;10;5M", {Press(kLeftButton, 5, 10)}},
        {"SGR left release", "\x1b[<0;10;5m", {Release(kLeftButton, 5, 10)}},
        {"SGR middle and right",
         "\x1b[<1;1;1M\x1b[<2;80;25M",
         {Press(kMiddleButton, 1, 1), Press(kRightButton, 25, 80)}},
        {"SGR wheel", "\x1b[<64;3;4M\x1b[<65;3;4M", {Press(kWheelUp, 4, 3), Press(kWheelDown, 4, 3)}},
        {"SGR Shift, Alt, Ctrl dropped",
         "\x1b[<4;2;3M\x1b[<8;2;3M\x1b[<18;2;3M\x1b[<81;2;3M",
         {Press(kLeftButton, 3, 2), Press(kLeftButton, 3, 2), Press(kRightButton, 3, 2), Press(kWheelDown, 3, 2)}},
        {"SGR outside the screen", "\x1b[<0;300;100M", {Press(kLeftButton, 100, 300)}},
        {"SGR huge numbers saturate", "\x1b[<0;99999999999;4294967297M", {Press(kLeftButton, 1000000, 1000000)}},
        {"SGR between keys", "a\x1b[<0;10;5Mb", {Key("a"), Press(kLeftButton, 5, 10), Key("b")}},
        {"SGR cut by a key", "\x1b[<0;10\r", {Key("\r")}},
        {"SGR cut by a sequence", "\x1b[<0;10\x1b[A", {Key(kUp)}},
        {"SGR cut off at the end", "\x1b[<0;10;5", {}},
        {"SGR runaway", "\x1b[<0;" + std::string(40, '1') + ";5Mx", {Key("x")}},
        // X10: CSI M and the code, column and row, each plus 32.
        {"X10 left press", "\x1b[M !!", {Press(kLeftButton, 1, 1)}},
        {"X10 right at 80, 25", std::string("\x1b[M\"") + char(32 + 80) + char(32 + 25), {Press(kRightButton, 25, 80)}},
        {"X10 wheel", "\x1b[M`++\x1b[Ma++", {Press(kWheelUp, 11, 11), Press(kWheelDown, 11, 11)}},
        {"X10 Ctrl dropped", "\x1b[M0!!", {Press(kLeftButton, 1, 1)}},
        {"X10 farthest, 223", "\x1b[M \xff\xff", {Press(kLeftButton, 223, 223)}},
        {"X10 bytes are not UTF-8", "\x1b[M \xc3\xa9", {Press(kLeftButton, 0xa9 - 32, 0xc3 - 32)}},
        {"X10 cut off", "\x1b[M !", {}},
        // Bracketed paste: text up to the end mark, whatever it holds.
        {"paste", "\x1b[200~hello\x1b[201~", {Paste("hello")}},
        {"paste between keys", "q\x1b[200~qy\x1b[201~y", {Key("q"), Paste("qy"), Key("y")}},
        {"paste keeps line breaks and tabs", "\x1b[200~a\r\nb\tc\n\x1b[201~", {Paste("a\r\nb\tc\n")}},
        {"paste keeps its bytes", "\x1b[200~\xc3\xa9\xe2\x82\xac\xff\x1b[201~", {Paste("\xc3\xa9\xe2\x82\xac\xff")}},
        {"keys in a paste are text",
         "\x1b[200~\x1b[A\x1b\x1a\x03\x1bq\x1b[<0;1;1M\x1b[201~",
         {Paste("\x1b[A\x1b\x1a\x03\x1bq\x1b[<0;1;1M")}},
        {"start mark in a paste is text", "\x1b[200~a\x1b[200~b\x1b[201~c", {Paste("a\x1b[200~b"), Key("c")}},
        {"broken end mark is text", "\x1b[200~a\x1b[201x\x1b[20~\x1b[201~", {Paste("a\x1b[201x\x1b[20~")}},
        {"empty paste", "\x1b[200~\x1b[201~", {Paste("")}},
        {"two pastes", "\x1b[200~a\x1b[201~\x1b[200~b\x1b[201~", {Paste("a"), Paste("b")}},
        {"end mark outside a paste", "\x1b[201~x", {Key("x")}},
        {"paste with modifiers is no paste", "\x1b[200;2~x", {Key("x")}},
        {"paste with an intermediate is no paste", "\x1b[200 ~x", {Key("x")}},
        {"paste never ended", "\x1b[200~abc", {Paste("abc")}},
        {"paste cut off in its end mark", "\x1b[200~ab\x1b[20", {Paste("ab")}},
        {"paste cut off after an ESC", "\x1b[200~ab\x1b", {Paste("ab")}},
        // Pieces of a long paste, never inside a UTF-8 character.
        {"pieces", "\x1b[200~abcdefghij\x1b[201~x", {Paste("abcd"), Paste("efgh"), Paste("ij"), Key("x")}, 4},
        {"full last piece, no empty one", "\x1b[200~abcd\x1b[201~", {Paste("abcd")}, 4},
        {"piece before a 2-byte character",
         "\x1b[200~abc\xc3\xa9"
         "d\x1b[201~",
         {Paste("abc"), Paste("\xc3\xa9"
                              "d")},
         4},
        {"piece before a 4-byte character",
         "\x1b[200~a\xf0\x9f\x98\x80"
         "b\x1b[201~",
         {Paste("a"), Paste("\xf0\x9f\x98\x80"), Paste("b")},
         4},
        {"pieces of a paste never ended", "\x1b[200~abcdef", {Paste("abcd"), Paste("ef")}, 4},
    };
    for (const auto& [name, report] : DroppedReports()) c.push_back({name, report + "x", {Key("x")}});
    return c;
  }();
  return cases;
}

TEST(KeyDecoder, MouseReportsAndPastesAreEventsOfTheirOwn) {
  for (const EventCase& c : EventCases())
    for (const auto& chunks : Splits(c.bytes))
      EXPECT_EQ(ShowEvents(DecodeEvents(chunks, true, c.piece)), ShowEvents(c.events))
          << c.name << ", first of " << chunks.size() << " chunks " << chunks[0].size() << " bytes";
}

// Next is NextEvent without the mouse and the pastes, on every case.
TEST(KeyDecoder, NextGivesTheKeysOfTheEventsOnly) {
  std::vector<std::string> inputs;
  for (const Case& c : Cases()) inputs.push_back(c.bytes);
  for (const EventCase& c : EventCases()) inputs.push_back(c.bytes);
  for (const std::string& bytes : inputs) {
    Keys keys;
    for (const InputEvent& event : DecodeEvents({bytes}))
      if (const auto* key = std::get_if<KeyEvent>(&event)) keys.push_back(key->key);
    EXPECT_EQ(Show(Decode({bytes})), Show(keys)) << Hex(bytes);
  }
}

TEST(KeyDecoder, WithoutUtf8PiecesAreCutAnywhere) {
  EXPECT_EQ(ShowEvents(DecodeEvents({"\x1b[200~abc\xc3\xa9\x1b[201~"}, false, 4)),
            ShowEvents({Paste("abc\xc3"), Paste("\xa9")}));
  EXPECT_EQ(ShowEvents(DecodeEvents({"\x1b[M \xc3\xa9"}, false)),
            ShowEvents({Press(kLeftButton, 0xa9 - 32, 0xc3 - 32)}));
}

// A terminal reads a paste in pieces of its own; a megabyte is still one paste.
TEST(KeyDecoder, AMegabytePasteIsOnePaste) {
  std::string text;
  while (text.size() < 1000000) text += "qy Quit? " + std::to_string(text.size()) + "\r\n\x1b[A";
  const std::string bytes = "\x1b[200~" + text + "\x1b[201~x";
  KeyDecoder d;
  Events events;
  for (std::size_t at = 0; at < bytes.size(); at += 4096) {
    d.Feed(std::string_view(bytes).substr(at, 4096), Millis(0));
    while (auto event = d.NextEvent(Millis(0))) events.push_back(*event);
  }
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(std::get<PasteEvent>(events[0]).text == text);
  EXPECT_EQ(Show(events[1]), Show(Key("x")));
}

// Longer than a piece: the pieces in order are the text, none over 1 MiB.
TEST(KeyDecoder, APasteLongerThanAPieceComesInPieces) {
  const std::string text(3 * KeyDecoder::kPastePiece + 10, 'q');
  KeyDecoder d;
  d.Feed("\x1b[200~" + text + "\x1b[201~", Millis(0));
  std::string joined;
  int pieces = 0;
  while (auto event = d.NextEvent(Millis(0))) {
    const std::string& piece = std::get<PasteEvent>(*event).text;
    EXPECT_LE(piece.size(), KeyDecoder::kPastePiece);
    joined += piece;
    ++pieces;
  }
  EXPECT_EQ(pieces, 4);
  EXPECT_TRUE(joined == text);
}

// A paste whose end mark never comes ends when nothing has come for the wait;
// what comes after it is keys again.
TEST(KeyDecoder, PasteWithoutItsEndEndsAfterTheWait) {
  KeyDecoder d;
  d.Feed("\x1b[200~q", Millis(0));
  d.Feed("y", Millis(500));  // each byte restarts the wait
  EXPECT_FALSE(d.NextEvent(Millis(1499)));
  EXPECT_EQ(d.Deadline(), Millis(1500));
  EXPECT_EQ(Show(*d.NextEvent(Millis(1500))), Show(Paste("qy")));
  EXPECT_FALSE(d.Deadline());
  d.Feed("q", Millis(1600));
  EXPECT_EQ(d.Next(Millis(1600)), "q");
}

// The ESC wait does not end a paste: its text may hold a lone ESC.
TEST(KeyDecoder, EscInAPasteWaitsForThePaste) {
  KeyDecoder d;
  d.Feed("\x1b[200~a\x1b", Millis(0));
  EXPECT_FALSE(d.NextEvent(Millis(100)));
  d.Feed("b\x1b[201~", Millis(100));
  EXPECT_EQ(Show(*d.NextEvent(Millis(100))), Show(Paste("a\x1b"
                                                        "b")));
}

TEST(KeyDecoder, DiscardDropsAPasteUnderWay) {
  KeyDecoder d;
  d.Feed("\x1b[200~qy", Millis(0));
  EXPECT_FALSE(d.NextEvent(Millis(0)));
  d.Discard();
  EXPECT_FALSE(d.Deadline());
  d.Feed("q\x1b[201~", Millis(10));
  EXPECT_EQ(d.Next(Millis(10)), "q");
  EXPECT_FALSE(d.NextEvent(Millis(10)));
}

// Alt sends ESC and the key in one write; a byte within the wait is taken so.
TEST(KeyDecoder, ALetterWithinTheEscWaitIsAltHeld) {
  KeyDecoder d;
  d.Feed("\x1b", Millis(0));
  EXPECT_FALSE(d.Next(Millis(10)));
  d.Feed("o", Millis(10));
  EXPECT_EQ(d.Next(Millis(10)), kAlt);
  EXPECT_FALSE(d.Next(Millis(10)));
}

}  // namespace
}  // namespace velt
