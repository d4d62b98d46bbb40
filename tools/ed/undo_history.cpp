/*
 * Keeps the steps in a row, with done_ as the boundary between those made and those undone, and
 * moves it by applying the change each step holds. Typing waits in typing_ and is not yet a step,
 * so whatever else changes the text or the boundary closes it first through EndTyping. The text
 * must be changed through this history alone, or the places stored in the steps no longer fit it.
 */
#include "undo_history.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace velt::ed {

namespace {

// The Replace that turns `now` back into `original`: only the bytes
// between their common start and their common end.
TextChange Difference(std::size_t line, std::string_view original, std::string_view now) {
  const std::size_t shorter = std::min(original.size(), now.size());
  std::size_t head = 0;
  while (head < shorter && original[head] == now[head]) ++head;
  // The end may not reach into the common start: for "aa" typed on to "aaa", head is 2 and tail
  // stays 0, so the undo removes 1 byte at 2. Overlapping ends would make the lengths below wrap
  // around.
  std::size_t tail = 0;
  while (tail < shorter - head && original[original.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
  return TextChange::Replace(line, head, now.size() - head - tail,
                             std::string(original.substr(head, original.size() - head - tail)));
}

}  // namespace

void UndoHistory::Type(TextBuffer& text, TextChange change, Position before, Position after) {
  if (typing_ && typing_->line != change.line) EndTyping(text);
  if (!typing_) {
    DropRedo();
    // The line is copied before the change is applied; later keys in it only move `after`.
    typing_ = Typing{change.line, std::string(text.Text(change.line)), before, after};
  }
  ApplyChange(text, std::move(change));
  typing_->after = after;
}

void UndoHistory::Make(TextBuffer& text, TextChange change, Position before, Position after) {
  EndTyping(text);
  DropRedo();
  steps_.push_back(Step{ApplyChange(text, std::move(change)), before, after});
  ++done_;
}

// Typing that ends with the line as it was leaves no step behind.
void UndoHistory::EndTyping(const TextBuffer& text) {
  if (!typing_) return;
  const std::string_view now = text.Text(typing_->line);
  if (now != typing_->original) {
    steps_.push_back(Step{Difference(typing_->line, typing_->original, now), typing_->before, typing_->after});
    ++done_;
  }
  typing_.reset();
}

void UndoHistory::BeginGroup(const TextBuffer& text) {
  EndTyping(text);
  groupStart_ = done_;
}

void UndoHistory::EndGroup(const TextBuffer& text) {
  EndTyping(text);
  if (done_ > groupStart_ + 1) groups_.push_back({groupStart_, done_});
}

// The steps from `done_` back to the start of the group that ends there,
// or the one step before it.
std::optional<Position> UndoHistory::Undo(TextBuffer& text) {
  EndTyping(text);
  if (done_ == 0) return std::nullopt;
  // Groups lie in step order, so a binary search finds the one that ends here. With a group [2, 5)
  // and done_ at 5, steps 4, 3 and 2 are taken back, and the cursor goes where it stood before
  // step 2.
  const auto group = std::lower_bound(groups_.begin(), groups_.end(), done_,
                                      [](const Group& g, std::size_t at) { return g.end < at; });
  const std::size_t first = group != groups_.end() && group->end == done_ ? group->first : done_ - 1;
  Position before{};
  while (done_ > first) {
    Step& step = steps_[--done_];
    // The inverse replaces the change just applied, so Redo can use the same field.
    step.undo = ApplyChange(text, std::move(step.undo));
    before = step.before;
  }
  return before;
}

std::optional<Position> UndoHistory::Redo(TextBuffer& text) {
  EndTyping(text);
  if (done_ == steps_.size()) return std::nullopt;
  const auto group = std::lower_bound(groups_.begin(), groups_.end(), done_,
                                      [](const Group& g, std::size_t at) { return g.first < at; });
  const std::size_t end = group != groups_.end() && group->first == done_ ? group->end : done_ + 1;
  Position after{};
  while (done_ < end) {
    Step& step = steps_[done_++];
    step.undo = ApplyChange(text, std::move(step.undo));
    after = step.after;
  }
  return after;
}

bool UndoHistory::Changed(const TextBuffer& text) const {
  // Open typing is not counted in done_, so its line is compared directly.
  return done_ != saved_ || (typing_ && text.Text(typing_->line) != typing_->original);
}

void UndoHistory::MarkSaved(const TextBuffer& text) {
  EndTyping(text);
  saved_ = done_;
}

// A new change after undoing: the undone steps cannot be redone any more.
void UndoHistory::DropRedo() {
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  while (!groups_.empty() && groups_.back().end > done_) groups_.pop_back();
  // Saved at 5, undone to 3, then changed: when done_ reaches 5 again the text is another one and
  // must not pass for saved.
  if (saved_ != kOutOfReach && saved_ > done_) saved_ = kOutOfReach;
}

}  // namespace velt::ed
