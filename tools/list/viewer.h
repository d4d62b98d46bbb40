#pragma once
// The file viewer: the files one after another on the 80 x 25 screen, a
// status line on top, the keys on the bottom row.
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/screen/screen_session.h"
#include "shown_file.h"

namespace velt::list {

class Viewer {
 public:
  // `files` as ExpandArguments gave them; `asked` is what the user typed,
  // for the screen that says no file matched.
  Viewer(tools::ScreenSession io, std::vector<std::string> files, std::string asked);

  // Until X or ESC; 0, or 1 when there was no file to show or a file it
  // came to could not be read (its page said why).
  int Run();

  // Where the view stands, for tests.
  std::size_t FileNumber() const { return fileNo_; }
  std::size_t TopStart() const { return top_; }
  std::size_t LeftColumn() const { return left_; }

 private:
  struct Match {
    std::size_t offset;
    std::size_t length;
  };
  enum class Place { FirstPage, LastPage };
  enum class Search { kFound, kNotFound, kStopped };

  InputEvent NextInput();
  bool HandleKey(const std::string& key);  // false to leave
  bool HandleScan(unsigned char scan);
  bool PageDown();
  bool PageUp();
  bool LineDown();
  bool LineUp();
  void ScrollLines(int lines);
  bool ShowLastPage();
  bool ScrollRight();
  void Find();
  Search FindFrom(const std::string& needle);
  bool EscWhileSearching();
  void ShowMatch(std::size_t offset, std::size_t length);
  void Enter(std::size_t fileNo, Place place);
  bool HasLines() const;
  std::size_t StartAfter(std::size_t start, std::size_t lines) const;
  std::size_t StartBefore(std::size_t start, std::size_t lines) const;
  std::vector<std::size_t> PageStarts() const;
  bool FollowChanges();
  std::size_t CountWanted() const;
  void CountNearNumbers();
  void CountWhileIdle();

  // Drawing (viewer_screen.cpp).
  void DrawAsItIsNow();
  void Draw();
  void DrawStatus();
  void DrawText();
  void DrawMatch();
  void DrawKeyRow();
  void ShowNoFile();
  bool AnyShownLineGoesOn();

  tools::ScreenSession io_;
  std::vector<std::string> files_;
  std::string asked_;
  std::size_t fileNo_ = 0;
  std::unique_ptr<ShownFile> shown_;
  std::size_t top_ = 0;  // where the top line shown starts in the file
  std::size_t left_ = 0;
  std::optional<Match> match_;
  std::string lastFind_;
  std::string message_;
  bool unreadable_ = false;  // a file came up that could not be read
  std::deque<InputEvent> typedAhead_;  // read while a search ran
};

}  // namespace velt::list
