#pragma once
// The editor: one file on the 80 x 25 screen.  Row 1 is the status line,
// rows 2 to 24 show the text, row 25 the keys or the latest message.  One
// character is one column, in the file's reading: a byte of PC text, shown
// as its CP437 glyph, so the columns on the screen are the columns of the
// records; or a UTF-8 character (see common/text/character_look.h), where an
// East Asian wide one takes two cells of the screen but one column.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/screen/screen_layout.h"
#include "common/screen/screen_session.h"
#include "common/text/text_characters.h"
#include "document.h"
#include "record_watch.h"
#include "spooler.h"
#include "undo_history.h"

namespace velt::ed {

using tools::kFirstTextRow;
using tools::kKeyRow;
using tools::kStatusRow;
using tools::kTextRows;  // without the ruler: FirstTextRow() and TextRows() say where the text is
// The cursor may stand this far right of a line's end; typing there fills
// the gap with blanks, so a field at a fixed column can be typed at once.
inline constexpr std::size_t kMaxFreeColumn = 1000;

inline constexpr int kTextAttr = MakeAttr(15, 1);
inline constexpr int kStatusAttr = MakeAttr(0, 3);
inline constexpr int kErrorAttr = MakeAttr(15, 4);
inline constexpr int kHelpAttr = MakeAttr(14, 4);
inline constexpr int kMenuAttr = MakeAttr(15, 5);
// Selected lines, and the match that replacing stands on.
inline constexpr int kMarkAttr = MakeAttr(1, 7);
// The ruler of the fields, and a field's columns on it, as list has them.
inline constexpr int kRulerAttr = MakeAttr(7, 1);
inline constexpr int kRulerFieldAttr = MakeAttr(0, 3);

struct EditorIo {
  tools::ScreenSession screen;
  Spooler& spooler;
  // $TMPDIR or /tmp: for the copy that printing unsaved text needs, and the
  // last place for unsaved text whose own folder refuses it.
  std::string tempFolder = "/tmp";
  // The places before it: $HOME, then the user database's home folder.
  std::string homeFolder{};
  std::string userHomeFolder{};
};

// A question asked on row 25.
struct Question {
  std::string_view label;    // " Find: "
  std::string offered;       // the text to start from
  tools::Encoding encoding;  // what is typed is stored and shown in this reading
  std::size_t longest;       // the longest text, in cells
  bool tabs = false;         // a tab may be typed
};

// A line as cut or copied: its bytes and its ending.
struct CutLine {
  std::string text;
  Ending ending;
};

class Editor {
 public:
  Editor(EditorIo io, Document& doc) : io_(io), doc_(doc) {}

  // Edits until the user leaves through the F3 menu.
  void Run();
  // One key as the keyboard delivers it; windows it opens read their own keys.
  void HandleKey(const std::string& key);
  // A key, a mouse event or a paste.
  void HandleInput(const InputEvent& input);
  // Draws the whole screen for the present state.
  void Draw();

  bool Done() const { return done_; }
  std::size_t Line() const { return line_; }
  std::size_t Column() const { return col_; }
  bool InsertMode() const { return insert_; }
  // The selected lines, first and last; nothing when none are.
  std::optional<std::pair<std::size_t, std::size_t>> Selection() const;
  const std::vector<CutLine>& Clipboard() const { return clipboard_; }
  const std::string& Message() const { return message_; }
  // Shows a message on row 25 until the next key.
  void Say(std::string text, bool error);
  // The record check that runs in the background, waited for: for tests.
  void FinishRecordCheck();

 private:
  // editor.cpp
  void HandleExtendedKey(unsigned char scan);
  void HandleControlKey(char ch);
  bool RefusedInView(bool saving = false);
  // editor_records.cpp
  bool RulerShown() const { return doc_.records && ruler_; }
  int FirstTextRow() const { return kFirstTextRow + (RulerShown() ? 1 : 0); }
  int TextRows() const { return kTextRows - (RulerShown() ? 1 : 0); }
  void ToggleRuler();
  void DrawRuler();
  void StartRecordCheck();
  void WaitWhileChecking();
  void TakeRecordCheck();
  void TabToField(bool back);
  void StepToBreaking();
  std::string BreakingNote(std::size_t line) const;
  void SayRegionFull();
  bool ChangedRecordsAgreed();
  // editor_motion.cpp
  bool HandleMotion(unsigned char scan);
  void MoveTo(std::size_t line, std::size_t col);
  // As MoveTo, with the line in the middle of the screen when it was off it.
  void JumpTo(std::size_t line, std::size_t col);
  void Scroll();
  // In characters of the file's reading, as the cursor's column counts.
  std::size_t LineLength(std::size_t line) const { return tools::ColumnCount(doc_.text.Text(line), doc_.encoding); }
  tools::ColumnPlace Place(std::size_t line, std::size_t col) const {
    return tools::LocateColumn(doc_.text.Text(line), col, doc_.encoding);
  }
  // editor_edit.cpp
  void TypeKey(const std::string& key);
  void TypeText(const std::string& text);  // in the line, no line break in it
  void SplitLine();
  void Backspace();
  void DeleteForward();
  void DeleteLine();
  void DuplicateLine();
  Ending EndingOfABreak(std::size_t line) const;
  // editor_undo.cpp: every change to the text goes through the history.
  void ChangeInLine(std::size_t at, std::size_t count, std::string bytes, std::size_t newCol);
  void Change(TextChange change, Position after);
  void Undo();
  void Redo();
  // editor_mouse_and_paste.cpp
  void HandleMouse(const MouseEvent& mouse);
  void WheelScroll(int lines);
  void Paste(std::string_view pasted);
  std::string StoredText(std::string_view typed, std::size_t& refused) const;
  // editor_prompt.cpp: nothing for ESC.
  std::optional<std::string> Ask(const Question& question);
  void DrawQuestion(const Question& question, const std::string& text);
  // editor_find.cpp
  enum class Way { Forward, Backward, AsBefore };
  void Find(bool ask, Way way);
  std::optional<std::string> AskFindText(std::string_view label);
  void GoToLine();
  // editor_replace.cpp
  void Replace();
  std::size_t ReplaceMatches(const std::string& what, const std::string& with, std::size_t& found, bool& stopped);
  char AskReplaceHere();
  // editor_lines.cpp
  void Select(unsigned char scan);
  void CutLines(bool gathering);
  void CopyLines();
  void PasteLines();
  std::optional<std::pair<std::size_t, std::size_t>> LinesToTake();
  std::vector<CutLine> LinesOf(std::size_t first, std::size_t last) const;
  // editor_view.cpp
  int CellsBetween(std::size_t line, std::size_t from, std::size_t to) const;
  std::size_t ColumnAtCell(std::size_t line, int cell) const;
  void DrawText();
  void DrawMarks();
  void DrawStatus();
  void DrawMessage();
  // editor_menu.cpp
  std::string WaitKey();
  void ShowHelp();
  void FileMenu();
  bool AnsweredYes();
  void QuitAsked();
  void PrintFile();
  void Tone() { io_.screen.ShortTone(); }
  // editor_save.cpp
  enum class SaveKind { OwnFile, AnotherName };
  bool SaveAndLeave();
  void SaveAndGoOn();
  void SaveAs();
  bool SaveText(const std::string& path, DiskState agreed, SaveKind kind);
  bool ChangeAgreed(const std::string& path, const DiskState& agreed, const DiskState& now, SaveKind kind);
  bool ReplaceAgreed(const std::string& path);
  bool InPlaceAgreed(const std::string& path, const SavePlan& plan);
  void ReportSaveFailure(const SaveFailure& failure);

  EditorIo io_;
  Document& doc_;
  std::size_t line_ = 0;  // the cursor, 0-based
  std::size_t col_ = 0;
  std::size_t top_ = 0;  // the first line and column on the screen
  std::size_t left_ = 0;
  bool insert_ = true;
  bool done_ = false;
  std::string message_;
  bool messageIsError_ = false;
  UndoHistory history_;
  std::string lastFind_;
  bool findBackward_ = false;  // the way Ctrl-N goes on
  std::string lastReplacement_;
  std::vector<CutLine> clipboard_;
  bool cutLast_ = false;                    // the last key cut a line, so the next cut gathers
  std::optional<std::size_t> anchor_;       // where the selection of lines started; it ends at the cursor's
  std::optional<std::size_t> pressedLine_;  // where the left button went down, for a drag
  // The match that replacing asks about: a line and its columns [from, to).
  struct Mark {
    std::size_t line, from, to;
  };
  std::optional<Mark> mark_;
  RecordWatch records_;
  bool stepWhenChecked_ = false;  // F8 waits for the check that runs
  bool ruler_ = true;             // the ruler of the fields, over a file of records
};

}  // namespace velt::ed
