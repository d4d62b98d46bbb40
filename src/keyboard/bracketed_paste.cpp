#include "keyboard/bracketed_paste.h"

#include <algorithm>
#include <string_view>

namespace velt {

namespace {

constexpr std::string_view kEndMark = "\x1b[201~";
constexpr std::size_t kLongestCharacter = 4;

// How many bytes at the end of `input` could be the start of an end mark
// whose rest has not come yet: they wait, so that a mark split between two
// reads is still a mark.
std::size_t HeldTail(std::string_view input) {
  for (std::size_t n = std::min(input.size(), kEndMark.size() - 1); n > 0; --n)
    if (input.substr(input.size() - n) == kEndMark.substr(0, n)) return n;
  return 0;
}

// Where a piece of `text` may end at `cut` or before without splitting a
// UTF-8 character: before the lead byte of one that `cut` would cut.
std::size_t CharacterBoundary(std::string_view text, std::size_t cut) {
  for (std::size_t back = 1; back < kLongestCharacter && back < cut; ++back) {
    const auto b = static_cast<unsigned char>(text[cut - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return length > back ? cut - back : cut;
  }
  return cut;
}

}  // namespace

BracketedPaste::BracketedPaste(std::size_t piece, bool utf8)
    : piece_(std::max(piece, kLongestCharacter)), utf8_(utf8) {}

void BracketedPaste::Open() {
  open_ = true;
  gavePiece_ = false;
  text_.clear();
}

void BracketedPaste::Abandon() {
  open_ = false;
  gavePiece_ = false;
  text_.clear();
}

std::optional<PasteEvent> BracketedPaste::Take(std::string& input, bool nothingMore) {
  if (!open_) return std::nullopt;
  const std::size_t end = input.find(kEndMark);
  const std::size_t text = end != std::string::npos ? end : input.size() - HeldTail(input);
  const std::size_t taken = std::min(text, piece_ - text_.size());
  text_.append(input, 0, taken);
  input.erase(0, taken);
  if (text_.size() >= piece_) return Piece();
  if (end != std::string::npos) {
    input.erase(0, kEndMark.size());
    return End();
  }
  if (nothingMore) {
    input.clear();  // at most the start of an end mark
    return End();
  }
  return std::nullopt;
}

std::optional<PasteEvent> BracketedPaste::Piece() {
  const std::size_t cut = utf8_ ? CharacterBoundary(text_, text_.size()) : text_.size();
  PasteEvent piece{text_.substr(0, cut)};
  text_.erase(0, cut);
  gavePiece_ = true;
  return piece;
}

std::optional<PasteEvent> BracketedPaste::End() {
  const bool empty = text_.empty();
  PasteEvent last{std::move(text_)};
  const bool afterFullPiece = gavePiece_;
  Abandon();
  if (empty && afterFullPiece) return std::nullopt;
  return last;
}

}  // namespace velt
