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

std::optional<Position> UndoHistory::Undo(TextBuffer& text) {
  EndTyping(text);
  if (done_ == 0) return std::nullopt;
  Step& step = steps_[--done_];
  step.undo = ApplyChange(text, std::move(step.undo));
  return step.before;
}

std::optional<Position> UndoHistory::Redo(TextBuffer& text) {
  EndTyping(text);
  if (done_ == steps_.size()) return std::nullopt;
  Step& step = steps_[done_++];
  step.undo = ApplyChange(text, std::move(step.undo));
  return step.after;
}

bool UndoHistory::Changed(const TextBuffer& text) const {
  return done_ != saved_ || (typing_ && text.Text(typing_->line) != typing_->original);
}

void UndoHistory::MarkSaved(const TextBuffer& text) {
  EndTyping(text);
  saved_ = done_;
}

// A new change after undoing: the undone steps cannot be redone any more.
void UndoHistory::DropRedo() {
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  if (saved_ != kOutOfReach && saved_ > done_) saved_ = kOutOfReach;
}

}  // namespace velt::ed
