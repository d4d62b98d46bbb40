#pragma once
// The file viewer: the files one after another on the 80 x 25 screen, a
// status line on top, the keys on the bottom row.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/screen_session.h"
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
  std::size_t TopLine() const { return top_; }
  std::size_t LeftColumn() const { return left_; }

 private:
  struct Match {
    std::size_t offset;
    std::size_t length;
  };
  enum class Place { FirstPage, LastPage };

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
  bool FindFrom(const std::string& needle);
  void ShowMatch(std::size_t offset, std::size_t length);
  void Enter(std::size_t fileNo, Place place);
  bool HasLine(std::size_t n);
  bool FollowChanges();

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
  std::size_t top_ = 0;
  std::size_t left_ = 0;
  std::optional<Match> match_;
  std::string lastFind_;
  std::string message_;
  bool unreadable_ = false;  // a file came up that could not be read
};

}  // namespace velt::list
