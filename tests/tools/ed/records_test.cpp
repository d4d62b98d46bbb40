// ed on a file of records: keys that keep the next field where it is, Tab
// by field, the ruler, the record check stepped through with F8, the
// question before a save of changed records that break the shape, and a
// find within a field.  The same keys in another file do as ever.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ed_harness.h"
#include "records/record_layout.h"

namespace velt::ed::test {
namespace {

namespace keys = key;
// F6, F8 and Shift-Tab are sent as extended keys made from a scan code, while Tab is the plain
// character and so can also be typed into a text.
const std::string kF6 = ExtendedKey(kScanF6);
const std::string kF8 = ExtendedKey(kScanF8);
const std::string kTab = "\t";
const std::string kShiftTab = ExtendedKey(kScanShiftTab);

// Lays five values over a line of kRecordWidth blanks. Unlike a fixed sample line it takes the
// cable as well, since the find test needs it to differ from record to record.
std::string Record(std::string_view name, std::string_view net, std::string_view cable, std::string_view port,
                   std::string_view dept) {
  std::string record(kRecordWidth, ' ');
  // A field's first column counts from 1. The text replaces as many blanks as it is long and
  // nothing is cut, so a value longer than its field would run over into the next.
  const auto put = [&](const RecordField& field, std::string_view text) {
    record.replace(static_cast<std::size_t>(field.first - 1), text.size(), text);
  };
  put(kUserField, name);
  put(kNetworkField, net);
  put(kCableField, cable);
  put(kPortField, port);
  put(kDepartmentField, dept);
  return record;
}

// Records of names all different, each line ending in LF.
std::string Records(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    char cable[8], port[8];
    // The remainders keep the cable at four digits and the port at three however large the count.
    // They repeat in a long file; the names, numbered from 1000 up, do not.
    std::snprintf(cable, sizeof cable, "%04d", i % 10000);
    std::snprintf(port, sizeof port, "%03d", i % 1000);
    text += Record("User " + std::to_string(1000 + i), "CORP-LAN", cable, port, "Sales") + "\n";
  }
  return text;
}

// An editor on `bytes` taken as records.
struct OnRecords : InMemory {
  // The flag is set after the editor has been built on the bytes and before any key is sent. With
  // records false the same bytes are edited as an ordinary text, which gives the tests their
  // counterpart.
  explicit OnRecords(std::string bytes, bool records = true) : InMemory(std::move(bytes)) { doc.records = records; }
  std::string Row(int row) const { return Last().video.RowText(row); }
};

const std::string kSmith = Record("Smith, John", "CORP-LAN", "0481", "048", "Sales");

// Goes through the editor's keys from the start of the line, so the count of Rights is the column,
// from 0, where the edit takes place.
TEST(RecordKeys, TypingAndDeletingKeepTheNextField) {
  struct Case {
    const char* what;
    Script keys;
    std::string after;
  };
  // Backspace at column 27 takes the O at 26, so CORP-LAN becomes CRP-LAN and the cable stays
  // where it was. At column 25 it reaches the gap at 24, which is blank already, so the text is
  // unchanged and the name is not joined to the network. Overwriting shifts nothing, and after the
  // last field there is no later field to protect, so the line may grow.
  const Case cases[] = {
      {"a character typed into the name", Join({Repeat(keys::Right, 5), Keys("X")}),
       Record("SmithX, John", "CORP-LAN", "0481", "048", "Sales")},
      {"Backspace in the network", Join({Repeat(keys::Right, 27), {keys::Backspace}}),
       Record("Smith, John", "CRP-LAN", "0481", "048", "Sales")},
      {"Del at the port's start", Join({Repeat(keys::Right, 55), {keys::Del}}),
       Record("Smith, John", "CORP-LAN", "0481", "48", "Sales")},
      {"Backspace at a field's start blanks the column before it", Join({Repeat(keys::Right, 25), {keys::Backspace}}),
       kSmith},
      {"overwrite replaces as ever", Join({{keys::Ins}, Keys("Jones")}),
       Record("Jones, John", "CORP-LAN", "0481", "048", "Sales")},
      {"after the last field the line grows", Join({{keys::End}, Keys("note")}), kSmith + "note"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh editor, so the cursor, the insert mode and the text of one case do
    // not carry over to the next.
    OnRecords ed(kSmith + "\n");
    EXPECT_FALSE(ed.Keys(c.keys)) << c.what;
    EXPECT_EQ(ed.Bytes(), c.after + "\n") << c.what;
  }
}

TEST(RecordKeys, AFullFieldRefusesWithAToneAndANote) {
  // The name has 24 letters, the whole width of its field, so there is no blank for a Q to push
  // out.
  const std::string full = Record("Abcdefghijklmnopqrstuvwx", "CORP-LAN", "0481", "048", "Sales") + "\n";
  OnRecords ed(full);
  EXPECT_FALSE(ed.Keys(Join({Repeat(keys::Right, 3), Keys("Q")})));
  EXPECT_EQ(ed.Bytes(), full);
  EXPECT_EQ(ed.speaker.ShortTones(), 1);
  EXPECT_EQ(ed.editor.Message(), "Not typed: User name (columns 1-24) is full");
  // The cursor stays in front of the character that was refused instead of moving on as after
  // typing.
  EXPECT_EQ(ed.editor.Column(), 3u);
}

// The same keys in a file that is not one of records shift the line, and
// Tab types a tab, as ever.
TEST(RecordKeys, InAnotherFileTheKeysDoAsEver) {
  OnRecords ed(kSmith + "\n", false);
  EXPECT_FALSE(ed.Keys(Join({Repeat(keys::Right, 5), Keys("X"), {kTab}})));
  // The X goes in at column 5 and the tab at 6, and the rest of the line, from the comma on, moves
  // right by both.
  EXPECT_EQ(ed.Bytes(), "SmithX\t" + kSmith.substr(5) + "\n");
}

TEST(RecordKeys, TabAndShiftTabGoFromFieldToField) {
  // Two records are needed because Tab in the last field goes on to the first field of the next
  // line, and Shift-Tab comes back the same way.
  OnRecords ed(kSmith + "\n" + kSmith + "\n");
  const struct {
    Script keys;
    std::size_t line, column;
  } steps[] = {
      {{kTab}, 0, 25},
      {{kTab}, 0, 49},
      {{kTab, kTab}, 0, 67},
      {{kTab}, 1, 0},
      {{kShiftTab}, 0, 67},
      {{kShiftTab}, 0, 55},
      {{keys::Right, keys::Right, kShiftTab}, 0, 55},
      {{keys::CtrlHome, kShiftTab}, 0, 0},
  };
  // The steps run on from one another in the same editor, so their order matters. After the second
  // Shift-Tab the cursor is at 55; two Rights take it to 57, and Shift-Tab then returns to 55, the
  // start of the field it is in.
  for (const auto& step : steps) {
    EXPECT_FALSE(ed.Keys(step.keys));
    EXPECT_EQ(ed.editor.Line(), step.line);
    EXPECT_EQ(ed.editor.Column(), step.column);
  }
  EXPECT_EQ(ed.speaker.ShortTones(), 1) << "Shift-Tab before the first field of the first line";
  // Moving between the fields must leave the text as it was, without a tab typed anywhere.
  EXPECT_EQ(ed.Bytes(), kSmith + "\n" + kSmith + "\n");
}

TEST(RecordRuler, ShownOverARecordFileUntilF6) {
  OnRecords ed(kSmith + "\n");
  EXPECT_FALSE(ed.Keys({keys::End}));
  EXPECT_EQ(ed.Row(kFirstTextRow).substr(0, 9), "User name");
  // The ruler takes the first text row and pushes the text down by one; F6 gives the row back. The
  // two blanks fill the screen row after the record.
  EXPECT_EQ(ed.Row(kFirstTextRow + 1), kSmith + "  ");
  EXPECT_EQ(ed.Last().video.AttrAt(kFirstTextRow, 1), kRulerFieldAttr);
  // Screen columns count from 1: column 1 lies in the name field, and column 25 is the blank after
  // it, drawn in the ruler's own attribute.
  EXPECT_EQ(ed.Last().video.AttrAt(kFirstTextRow, 25), kRulerAttr);
  EXPECT_EQ(ed.Row(kKeyRow), " F1 Help  ^S Save  F3 Exit  ^F Find  Tab Field  F6 Ruler  F8 Check  ^U Undo     ");
  EXPECT_FALSE(ed.Keys({kF6}));
  EXPECT_EQ(ed.Row(kFirstTextRow), kSmith + "  ");

  OnRecords other(kSmith + "\n", false);
  EXPECT_FALSE(other.Keys({kF6}));
  EXPECT_EQ(other.Row(kFirstTextRow), kSmith + "  ");
  // In a file not taken as records F6 shows no ruler and answers with a tone instead.
  EXPECT_EQ(other.speaker.ShortTones(), 1);
}

// Records 3 and 7 share a name, record 5 has a character between fields.
std::string Breaking() {
  std::string text;
  for (int i = 1; i <= 8; ++i) {
    std::string record = Record(i == 7 ? "Name 3" : "Name " + std::to_string(i), "CORP-LAN", "0481", "048", "Sales");
    // Index 40 is column 41, which lies between the network and the cable, where the other records
    // have a blank.
    if (i == 5) record[40] = '#';
    text += record + "\n";
  }
  return text;
}

TEST(RecordCheck, F8StepsToEachRecordThatBreaksTheShapeAndNamesThePair) {
  // 200 more records make the character in column 41 rare enough to stray.
  OnRecords ed(Breaking() + Records(200));
  const struct {
    std::size_t line;
    std::string note;
  } steps[] = {
      {2, "Line 3, 1 of 3 breaking the shape: user name also on line 7"},
      {4, "Line 5, 2 of 3 breaking the shape: character in column 41, blank in nearly all"},
      {6, "Line 7, 3 of 3 breaking the shape: user name also on line 3"},
      {2, "Line 3, 1 of 3 breaking the shape: user name also on line 7"},
  };
  for (const auto& step : steps) {
    EXPECT_FALSE(ed.Keys({kF8}));
    EXPECT_EQ(ed.editor.Line(), step.line);
    EXPECT_EQ(ed.editor.Column(), 0u);
    EXPECT_EQ(ed.editor.Message(), step.note);
    EXPECT_EQ(ed.Row(kKeyRow).substr(0, step.note.size() + 1), " " + step.note);
  }
  // The network and the department are the same in all 50 records and yet nothing is reported, so
  // values repeated in those fields do not break the shape.
  OnRecords clean(Records(50));
  EXPECT_FALSE(clean.Keys({kF8}));
  EXPECT_EQ(clean.editor.Message(), "No record breaks the file's shape: 50 records checked");
}

// A name typed twice is found at once: the check is of the text as it stands.
TEST(RecordCheck, TheCheckIsOfTheTextAsItStands) {
  OnRecords ed(Records(20));
  EXPECT_FALSE(ed.Keys({kF8}));
  EXPECT_EQ(ed.editor.Message(), "No record breaks the file's shape: 20 records checked");
  EXPECT_FALSE(ed.Keys(Join({{keys::Down, keys::Ins}, Keys("User 1000"), {kF8}})));
  EXPECT_EQ(ed.editor.Line(), 0u);
  EXPECT_EQ(ed.editor.Message(), "Line 1, 1 of 2 breaking the shape: user name also on line 2");
}

// asked says whether the question came up at some time, and written whether the file on disk
// differs afterwards. The file already has a pair and a stray character before each case, so a
// question about unchanged records would show.
TEST(RecordSave, OnlyChangedRecordsThatBreakTheShapeAreAskedAbout) {
  struct Case {
    const char* what;
    Script keys;
    bool asked;
    bool written;
  };
  // Eight records come from Breaking(), so nine Downs lead to the second of the 200 others, one
  // with nothing wrong; forty Rights lead to column 41, the gap.
  const Script toTheSecondGap = Join({Repeat(keys::Down, 9), Repeat(keys::Right, 40)});
  // What counts is how a changed record stands at the time of the save. Typing "Name 1" over the
  // second name makes a pair, but the first record was not changed, so the question speaks of one.
  // An x before "Name 5" leaves its stray character there, so that record is asked about now that
  // it has changed. A stray typed and deleted again is forgotten. A record moved to another line
  // has the same contents as before and does not count as changed, though the file is written.
  const Case cases[] = {
      {"a change that keeps the shape; the pair already there is not asked about",
       Join({Repeat(keys::Right, 8), Keys("x"), {keys::CtrlS}}), false, true},
      {"a character typed between the fields, saved anyway", Join({toTheSecondGap, Keys("#"), {keys::CtrlS, "Y"}}),
       true, true},
      {"the same, not saved", Join({toTheSecondGap, Keys("#"), {keys::CtrlS, "N"}}), true, false},
      {"a name typed that another record has", Join({{keys::Down, keys::Ins}, Keys("Name 1"), {keys::CtrlS, "Y"}}),
       true, true},
      {"a record already broken, changed in its name", Join({Repeat(keys::Down, 4), Keys("x"), {keys::CtrlS, "Y"}}),
       true, true},
      {"a record broken and mended again, with another record changed",
       Join({toTheSecondGap, Keys("#"), {keys::Backspace, keys::Down, keys::Home}, Keys("z"), {keys::CtrlS}}), false,
       true},
      {"the record already broken, moved by cut and paste",
       {keys::Down, keys::Down, keys::CtrlK, keys::Down, keys::CtrlP, keys::CtrlS},
       false,
       true},
  };
  for (const Case& c : cases) {
    const std::string before = Breaking() + Records(200);
    TempFolder folder;
    const std::string path = folder.Write("WIRDAT", before);
    // RunFile works on a file on disk, so the answer to the question can be judged by whether the
    // save really took place.
    Harness h;
    EXPECT_FALSE(h.RunFile(path, c.keys)) << c.what;
    // The question is gone from the screen once it is answered, so the snapshots of all the waits
    // are searched, not just the last one.
    bool asked = false;
    for (const Snapshot& s : h.waits)
      asked = asked || s.video.RowText(12).find("1 changed record breaks the file's shape:") != std::string::npos;
    EXPECT_EQ(asked, c.asked) << c.what;
    EXPECT_EQ(ReadFile(path) != before, c.written) << c.what;
    // Only a save that was refused leaves this note. It is found at position 1 because the row
    // starts with a blank.
    if (c.asked && !c.written) {
      EXPECT_EQ(h.Last().video.RowText(kKeyRow).find("Not saved; F8 steps to the records that break the file's shape"),
                1u)
          << c.what;
    }
  }
}

TEST(RecordFind, AFieldNameFindsOnlyInsideThatField) {
  // The digits 048 stand in four fields of the first record: at column 2 in the name, 30 in the
  // network, 49 in the cable and 55 in the port. The column where the cursor stops therefore tells
  // which field was searched.
  const std::string text =
      Record("Al048", "CORP-048", "0481", "048", "Sales") + "\n" + Record("Bo", "CORP", "0048", "999", "Sales") + "\n";
  struct Case {
    const char* typed;
    bool records;
    std::size_t line, column;
    std::string note;
  };
  // The name before the colon is taken in any case, and the text may be just a part of the field:
  // "cable:048" stops at 0481 in the first record, and "cable:0048" goes on to the second. In a
  // file not taken as records "port:048" is looked for as it stands. A name that is no field's is
  // also looked for as text, and the note then lists the names that exist.
  const Case cases[] = {
      {"048", true, 0, 2, ""},
      {"port:048", true, 0, 55, ""},
      {"PORT:048", true, 0, 55, ""},
      {"cable:048", true, 0, 49, ""},
      {"cable:0048", true, 1, 49, ""},
      {"net:048", true, 0, 30, ""},
      {"port:048", false, 0, 0, "Not found: \"port:048\""},
      {"colour:red", true, 0, 0,
       "Not found: \"colour:red\" (no field is named \"colour\" (user, net, cable, port, dept): found as text)"},
  };
  for (const Case& c : cases) {
    OnRecords ed(text, c.records);
    EXPECT_FALSE(ed.Keys(Join({{keys::CtrlF}, Keys(c.typed), {keys::Enter}}))) << c.typed;
    EXPECT_EQ(ed.editor.Line(), c.line) << c.typed;
    EXPECT_EQ(ed.editor.Column(), c.column) << c.typed;
    EXPECT_EQ(ed.editor.Message(), c.note) << c.typed;
  }
}

// A big file is checked in the background: F8 says so and the keys typed
// meanwhile go in at once; once the check of the text as it stands is in,
// the step is made.
TEST(RecordCheck, ABigFileIsCheckedWhileTypingGoesOn) {
  // With the eight records of Breaking() the file has more than kAtOnceRecords, so its check goes
  // to the background.
  OnRecords ed(Breaking() + Records(static_cast<int>(RecordWatch::kAtOnceRecords)));
  EXPECT_FALSE(ed.Keys({keys::Down}));
  ed.editor.FinishRecordCheck();  // the check of the file as opened
  // The x starts a line of its own after the last LF. F8 then asks for a check of the text with x,
  // and the y typed next makes that check out of date before a step can be made from it.
  EXPECT_FALSE(ed.Keys(Join({{keys::CtrlEnd}, Keys("x"), {kF8}, Keys("y")})));
  bool checking = false;
  // The note may be replaced by the time the keys have run out, so it is looked for in each
  // snapshot.
  for (const Snapshot& s : ed.waits)
    checking = checking || s.video.RowText(kKeyRow).find("Checking the records; typing goes on meanwhile") == 1;
  EXPECT_TRUE(checking);
  EXPECT_TRUE(ed.Bytes().ends_with("\nxy"));
  EXPECT_EQ(ed.editor.Line(), ed.doc.text.LineCount() - 1) << "the check of the text with x is too old to step by";
  // The text has not changed since the y, so this F8 can make its step, going round from the last
  // line to the first record that breaks the shape.
  EXPECT_FALSE(ed.Keys({kF8}));
  EXPECT_EQ(ed.editor.Line(), 2u);
  EXPECT_EQ(ed.editor.Message(), "Line 3, 1 of 3 breaking the shape: user name also on line 7");
}

}  // namespace
}  // namespace velt::ed::test
