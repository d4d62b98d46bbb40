#pragma once
// The viewer's keys: its own (PgDn, PgUp, the arrows, Home, End, F, F1, X,
// ESC) and beside them those a user of less knows.  Where one of less's
// keys already means something here (F and f find, X leaves), the
// viewer's meaning stays.  Letters of the viewer's own work in either
// case; less's as less has them.
#include <string>

namespace velt::list {

enum class Command : int {
  None,  // the short tone
  Leave,
  PageDown,
  PageUp,
  LineDown,
  LineUp,
  Left,
  Right,
  Top,
  End,
  Find,            // forwards, asking for the string
  FindBackward,    // the same backwards
  FindAgain,       // the last string, the way it was looked for
  FindAgainOther,  // the last string, the other way
  Help,
  LineNumbers,  // shown or not
  Ruler,        // shown or not
  Follow,
  FileCommand,  // ":", then n or p
  Escape,       // the lit matches go, or else the viewer is left
};

// What `key`, as the keyboard delivers it, does.  Digits are not commands:
// they start a number for g, G or %.
Command CommandOf(const std::string& key);

}  // namespace velt::list
