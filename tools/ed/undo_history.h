#pragma once
// What can be undone and redone, back to the text as it was opened.  Typing
// in one line is one step until the cursor leaves that line: the line as it
// was before the first key is kept meanwhile, and the step becomes only the
// bytes that differ.  Every other change is a step of its own, but for the
// changes of a group (a paste), which are one step together.  A step holds
// the change that takes it back and where the cursor stood before and after,
// so a typed character costs one small record and no copy of its line.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "text_change.h"

namespace velt::ed {

class UndoHistory {
 public:
  // A change within the cursor's line (a Replace): it starts a typing step
  // or goes on with the one of that line.
  void Type(TextBuffer& text, TextChange change, Position before, Position after);
  // Any other change: a step of its own.
  void Make(TextBuffer& text, TextChange change, Position before, Position after);
  // The cursor has left the line it typed in: that step is complete.
  void EndTyping(const TextBuffer& text);
  // The changes from BeginGroup to EndGroup are undone and redone as one
  // step, apart from any typing before and after them.
  void BeginGroup(const TextBuffer& text);
  void EndGroup(const TextBuffer& text);

  // Takes the last step back, or makes the last step undone again; where the
  // cursor goes then, or nothing when there is no such step.
  std::optional<Position> Undo(TextBuffer& text);
  std::optional<Position> Redo(TextBuffer& text);

  // Whether the text is not the one opened (or saved last), by its steps.
  bool Changed(const TextBuffer& text) const;
  // The text now matches the file on the disk.
  void MarkSaved(const TextBuffer& text);

 private:
  struct Step {
    TextChange undo;  // what it takes back; after an undo, what redoes it
    Position before, after;
  };
  struct Typing {
    std::size_t line;
    std::string original;  // the line before the first key
    Position before, after;
  };
  void DropRedo();
  static constexpr std::size_t kOutOfReach = static_cast<std::size_t>(-1);

  std::deque<Step> steps_;  // grows block by block, never copied whole
  std::size_t done_ = 0;    // steps_[0, done_) are made, the rest undone
  std::size_t saved_ = 0;   // done_ when the text matched the file; kOutOfReach: undone and dropped
  std::optional<Typing> typing_;
  // The steps of each group of more than one, [first, end), in the order of
  // the steps; kept beside them, so that a step costs no more for there
  // being groups.
  struct Group {
    std::size_t first, end;
  };
  std::vector<Group> groups_;
  std::size_t groupStart_ = 0;  // the steps made when the open group began
};

}  // namespace velt::ed
