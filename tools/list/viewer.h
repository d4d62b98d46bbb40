#pragma once
// The file viewer: the files one after another on the 80 x 25 screen, a
// status line on top, the keys on the bottom row.  Its keys are its own
// and those a user of less knows (viewer_keys.h).
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/screen/screen_session.h"
#include "shown_file.h"

namespace velt::list {

// No place in the file: where a search found nothing.
inline constexpr std::size_t npos = LineIndex::npos;

class FilePattern;
class FileWatch;
enum class Command : int;

// What the command line asks for besides the files.
struct ViewerOptions {
  bool lineNumbers = false;  // -N: the column of line numbers from the start
  bool follow = false;       // --follow: the first file's end, followed as it grows
};

class Viewer {
 public:
  // `files` as ExpandArguments gave them; `asked` is what the user typed,
  // for the screen that says no file matched.
  Viewer(tools::ScreenSession io, std::vector<std::string> files, std::string asked, ViewerOptions options = {});
  ~Viewer();

  // Until X, q or ESC; 0, or 1 when there was no file to show or a file it
  // came to could not be read (its page said why).
  int Run();

  // Where the view stands, for tests.
  std::size_t FileNumber() const { return fileNo_; }
  std::size_t TopStart() const { return top_; }
  std::size_t LeftColumn() const { return left_; }
  std::size_t CountedBytes() const { return shown_->lines().Counted(); }

 private:
  struct Match {
    std::size_t offset;
    std::size_t length;
  };
  enum class Place { FirstPage, LastPage };
  enum class Direction { Forward, Backward };
  enum class Search { Found, NotFound, Stopped, CannotStand };

  InputEvent NextInput();
  // Keys (viewer_keys.cpp).
  bool HandleKey(const std::string& key);  // false to leave
  bool Perform(Command command);           // false when it did nothing
  bool TakeNumber(char first);             // false to leave
  bool FileCommand();
  // Moving (viewer.cpp).
  bool PageDown();
  bool PageUp();
  bool LineDown();
  bool LineUp();
  void ScrollLines(int lines);
  bool ShowFirstPage();
  bool ShowLastPage();
  bool ScrollRight();
  bool ScrollLeft();
  bool GoToLine(unsigned long long number);
  bool GoToShare(unsigned long long percent);
  bool CountToLine(std::size_t number);
  void Enter(std::size_t fileNo, Place place);
  bool HasLines() const;
  std::size_t StartAfter(std::size_t start, std::size_t lines) const;
  std::size_t StartBefore(std::size_t start, std::size_t lines) const;
  std::vector<std::size_t> PageStarts() const;
  ShownFile::Change FollowChanges();
  std::size_t CountWanted() const;
  void CountNearNumbers();
  void CountWhileIdle(const FileWatch* watch = nullptr);
  void AwaitVerdict();
  void NoteVerdict();
  // The record check (viewer_records.cpp).
  bool Records(std::size_t fileNo) const;
  void StartRecordCheck();
  void CheckWhileIdle();
  const tools::RecordCheck* RecordsChecked();
  // Searching (viewer_search.cpp).
  void Find(Direction direction, bool ask);
  Search SearchFiles(Direction direction);  // for lastFind_
  Search SearchFile(ShownFile& file, const FilePattern& pattern, Direction direction, std::size_t from,
                    std::size_t& at);
  std::optional<FilePattern> PatternIn(ShownFile& file, std::size_t fileNo) const;
  bool EscWhileSearching();
  void ShowMatch(std::size_t offset, std::size_t length);
  // Following (viewer_follow.cpp).
  void Follow();
  std::string FollowFile(FileWatch& watch, std::string note);

  // Drawing (viewer_screen.cpp).
  void DrawAsItIsNow();
  void Draw();
  void DrawStatus();
  void DrawRuler();
  void DrawText();
  void DrawNumbers(const std::vector<std::size_t>& page);
  void DrawMatches(const std::vector<std::size_t>& page);
  void DrawKeyRow();
  void DrawPrompt(const std::string& text);
  void ShowNoFile();
  bool AnyShownLineGoesOn();
  bool RulerShown() const;
  int FirstTextRow() const;
  std::size_t PageRows() const;
  std::size_t NumberWidth() const;
  std::size_t TextWidth() const;
  tools::Encoding TypedReading() const;

  tools::ScreenSession io_;
  std::vector<std::string> files_;
  std::string asked_;
  ViewerOptions options_;
  std::size_t fileNo_ = 0;
  std::unique_ptr<ShownFile> shown_;
  std::size_t top_ = 0;  // where the top line shown starts in the file
  std::size_t left_ = 0;
  std::optional<Match> match_;  // the current one
  std::string lastFind_;        // as typed
  Direction lastDirection_ = Direction::Forward;
  bool lit_ = false;  // every match of lastFind_ on the screen is lit
  bool numbers_ = false;
  std::optional<bool> ruler_;  // as the user chose; else the file's own default
  std::string message_;
  bool unreadable_ = false;            // a file came up that could not be read
  std::deque<InputEvent> typedAhead_;  // read while a search ran
};

}  // namespace velt::list
