#pragma once
// The text of a bracketed paste as its bytes arrive, for the key decoder:
// everything up to the end mark (CSI 201 ~) is text, never keys.
#include <cstddef>
#include <optional>
#include <string>

#include "pc/input_event.h"

namespace velt {

class BracketedPaste {
 public:
  // Pieces of at most `piece` bytes (at least 4, a UTF-8 character); with
  // `utf8`, a piece is never cut inside a character.
  BracketedPaste(std::size_t piece, bool utf8);

  bool open() const { return open_; }
  // The start mark has come.
  void Open();
  // Forgets the paste, unfinished or not.
  void Abandon();
  // Takes the paste's bytes from the front of `input`.  Gives a piece when
  // one is full or the paste has ended: at its end mark, or, when
  // `nothingMore`, where the bytes stop (an end mark cut off there is
  // dropped, as any cut-off sequence).  A paste whose last piece was full
  // gives no empty piece after it.
  std::optional<PasteEvent> Take(std::string& input, bool nothingMore);

 private:
  std::optional<PasteEvent> Piece();
  std::optional<PasteEvent> End();

  std::size_t piece_;
  bool utf8_;
  bool open_ = false;
  bool gavePiece_ = false;  // a full piece of this paste has gone
  std::string text_;
};

}  // namespace velt
