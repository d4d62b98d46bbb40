#pragma once
// The editor: one file on the 80 x 25 screen.  Row 1 is the status line,
// rows 2 to 24 show the text, row 25 the keys or the latest message.  One
// character is one column, in the file's reading: a byte of PC text, shown
// as its CP437 glyph, so the columns on the screen are the columns of the
// records; or a UTF-8 character (see common/character_look.h), where an
// East Asian wide one takes two cells of the screen but one column.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/screen_layout.h"
#include "common/screen_session.h"
#include "common/text_characters.h"
#include "document.h"
#include "spooler.h"
#include "undo_history.h"

namespace velt::ed {

using tools::kFirstTextRow;
using tools::kKeyRow;
using tools::kStatusRow;
using tools::kTextRows;
// The cursor may stand this far right of a line's end; typing there fills
// the gap with blanks, so a field at a fixed column can be typed at once.
inline constexpr std::size_t kMaxFreeColumn = 1000;

inline constexpr int kTextAttr = MakeAttr(15, 1);
inline constexpr int kStatusAttr = MakeAttr(0, 3);
inline constexpr int kErrorAttr = MakeAttr(15, 4);
inline constexpr int kHelpAttr = MakeAttr(14, 4);
inline constexpr int kMenuAttr = MakeAttr(15, 5);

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
  const std::string& Message() const { return message_; }
  // Shows a message on row 25 until the next key.
  void Say(std::string text, bool error);

 private:
  // editor_motion.cpp
  bool HandleMotion(unsigned char scan);
  void MoveTo(std::size_t line, std::size_t col);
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
  // editor_find.cpp
  void Find(bool ask);
  std::optional<std::string> AskFindText();
  // editor_view.cpp
  int CellsBetween(std::size_t line, std::size_t from, std::size_t to) const;
  std::size_t ColumnAtCell(std::size_t line, int cell) const;
  void DrawText();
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
  bool SaveAndLeave();
  bool SaveOverChangeAgreed(bool existed);
  bool InPlaceAgreed(const SavePlan& plan);
  void ReportSaveFailure(const SaveFailure& failure);

  EditorIo io_;
  Document& doc_;
  std::size_t line_ = 0;  // the cursor, 0-based
  std::size_t col_ = 0;
  std::size_t top_ = 0;   // the first line and column on the screen
  std::size_t left_ = 0;
  bool insert_ = true;
  bool done_ = false;
  std::string message_;
  bool messageIsError_ = false;
  UndoHistory history_;
  std::string lastFind_;
};

}  // namespace velt::ed
