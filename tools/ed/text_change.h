#pragma once
// One change to the lines of the text, in the form the undo history keeps.
// Making a change gives back the change that takes it back, so the edit,
// its undo and its redo all run the same code.
#include <cstddef>
#include <cstdint>
#include <string>

#include "text_buffer.h"

namespace velt::ed {

struct TextChange {
  enum class Kind : std::uint8_t { Replace, Split, Join, Insert, Erase };

  // `count` bytes of `line` from `at` become `text`.
  static TextChange Replace(std::size_t line, std::size_t at, std::size_t count, std::string text);
  // `line` breaks before byte `at`: the first part ends with `firstEnding`,
  // the second part keeps the line's own ending.
  static TextChange Split(std::size_t line, std::size_t at, Ending firstEnding);
  // The line below is appended to `line`, which takes over its ending.
  static TextChange Join(std::size_t line);
  // A new line before `line` (the line count appends).
  static TextChange Insert(std::size_t line, std::string text, Ending ending);
  static TextChange Erase(std::size_t line);

  Kind kind = Kind::Replace;
  Ending ending = Ending::None;  // Split: the first part's; Insert: the new line's
  std::size_t line = 0;
  std::size_t at = 0;     // Replace: the first byte; Split: where the line breaks
  std::size_t count = 0;  // Replace: how many bytes go
  std::string text;       // Replace: the bytes that come; Insert: the new line
};

// Makes `change` in `text` and returns the change that undoes it.
TextChange ApplyChange(TextBuffer& text, TextChange change);

}  // namespace velt::ed
