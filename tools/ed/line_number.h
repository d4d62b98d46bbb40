#pragma once
// A line number as typed for Ctrl-G: digits, blanks around them allowed,
// counting from 1.  A minus sign or 0 names no line; so does any other
// character.
#include <cstddef>
#include <string>
#include <string_view>

namespace velt::ed {

struct LineNumber {
  enum Kind { kLine, kBelowOne, kNotANumber };
  Kind kind = kNotANumber;
  std::size_t line = 0;  // kLine: from 1; a number beyond any file is the largest there is
  std::string text;      // the number as typed, without the blanks around it
};

LineNumber ReadLineNumber(std::string_view typed);

}  // namespace velt::ed
