#pragma once
// The viewer's keys: its own (PgDn, PgUp, the arrows, Home, End, F, F1, X,
// ESC) and beside them those a user of less knows.  Where one of less's
// keys already means something here (F and f find, X leaves), the
// viewer's meaning stays.  Letters of the viewer's own work in either
// case; less's as less has them.
#include <string>

namespace velt::list {

enum class Command : int {
  kNone,  // the short tone
  kLeave,
  kPageDown,
  kPageUp,
  kLineDown,
  kLineUp,
  kLeft,
  kRight,
  kTop,
  kEnd,
  kFind,            // forwards, asking for the string
  kFindBackward,    // the same backwards
  kFindAgain,       // the last string, the way it was looked for
  kFindAgainOther,  // the last string, the other way
  kHelp,
  kLineNumbers,  // shown or not
  kRuler,        // shown or not
  kFollow,
  kFileCommand,  // ":", then n or p
  kEscape,       // the lit matches go, or else the viewer is left
};

// What `key`, as the keyboard delivers it, does.  Digits are not commands:
// they start a number for g, G or %.
Command CommandOf(const std::string& key);

}  // namespace velt::list
