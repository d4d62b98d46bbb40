/*
 * Turns the characters of a text into cells and draws them. LayOut finds its first byte with
 * LocateColumn, cuts characters with CharacterEnd and gets each look from LookOf; DrawLooks then
 * puts look i in column col + i. That holds only because a wide look is followed by a blank for
 * its second cell. CellsOf has to agree with LookOf on width, or TextCells would differ from what
 * is laid out.
 */
#include "common/text/character_look.h"

#include <string>
#include <utility>

#include "base/cp437.h"
#include "base/utf8.h"
#include "common/text/text_characters.h"
#include "common/text/unicode_properties.h"

namespace velt::tools {

namespace {

CharacterLook Utf8Look(std::string_view character) {
  const CodePoint base = DecodeUtf8(character, 0);
  const bool marked = character.size() > base.length;
  // The length tells a malformed byte from a real U+FFFD in the text, which takes three bytes.
  const bool bad = base.value == kReplacement && base.length == 1;
  if (bad || (base.value >= 0x80 && IsHidden(base.value))) return {kStandIn};
  if (base.value < 0x20 || base.value == 0x7F) return {static_cast<unsigned char>(base.value)};  // marks and all
  if (IsCombining(base.value)) {  // no character to go with
    // The space gives the mark a base of its own, so it does not join the character in the cell to
    // the left.
    std::string shown(1, ' ');
    shown.append(character);
    return {kStandIn, std::move(shown)};
  }
  // Negative when code page 437 lacks the character. A plain e needs only its code; e followed by
  // U+0301 keeps 'e' as the code and carries the whole sequence as glyph.
  const int pc = base.value < 0x80 ? static_cast<int>(base.value) : Cp437FromCodePoint(base.value);
  if (pc >= 0 && !marked) return {static_cast<unsigned char>(pc)};
  return {pc >= 0 ? static_cast<unsigned char>(pc) : kStandIn, std::string(character), IsWide(base.value)};
}

}  // namespace

CharacterLook LookOf(std::string_view character, Encoding encoding) {
  if (encoding == Encoding::PcText || character.empty())
    return {character.empty() ? static_cast<unsigned char>(' ') : static_cast<unsigned char>(character[0])};
  return Utf8Look(character);
}

int CellsOf(std::string_view character, Encoding encoding) {
  if (encoding == Encoding::PcText || character.empty()) return 1;
  const CodePoint base = DecodeUtf8(character, 0);
  return base.value >= 0x80 && IsWide(base.value) ? 2 : 1;  // a wide character is neither hidden nor a mark
}

std::size_t TextCells(std::string_view text, Encoding encoding) {
  if (encoding == Encoding::PcText) return text.size();
  std::size_t cells = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = CharacterEnd(text, at, encoding);
    cells += static_cast<std::size_t>(CellsOf(text.substr(at, end - at), encoding));
    at = end;
  }
  return cells;
}

std::vector<CharacterLook> LayOut(std::string_view text, Encoding encoding, std::size_t from, std::size_t cells) {
  std::vector<CharacterLook> looks;
  looks.reserve(cells);
  for (std::size_t at = LocateColumn(text, from, encoding).byte; at < text.size() && looks.size() < cells;) {
    const std::size_t end = CharacterEnd(text, at, encoding);
    CharacterLook look = LookOf(text.substr(at, end - at), encoding);
    // With 5 cells and 4 filled, a wide character would need a sixth, so the result stays one cell
    // short.
    if (look.wide && looks.size() + 2 > cells) break;
    const bool wide = look.wide;
    looks.push_back(std::move(look));
    if (wide) looks.emplace_back();  // the cell it covers
    at = end;
  }
  return looks;
}

void DrawLooks(Video& video, int row, int col, std::span<const CharacterLook> looks, int attr) {
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const CharacterLook& look = looks[i];
    const int at = col + static_cast<int>(i);
    if (look.wide && i + 1 == looks.size()) {
      video.QPRINT(row, at, " ", attr);
    } else if (look.glyph.empty()) {
      video.QPRINT(row, at, std::string_view(reinterpret_cast<const char*>(&look.code), 1), attr);
    } else {
      video.PutGlyph(row, at, look.glyph, look.wide, look.code, attr);
      // Passes over the blank that follows, which would otherwise overwrite the glyph's right
      // half.
      if (look.wide) ++i;
    }
  }
}

}  // namespace velt::tools
