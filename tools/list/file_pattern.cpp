/*
 * Turns a typed text into bytes of the file's encoding and finds it forwards or backwards. Make
 * does the conversion and gives nothing when a character has no counterpart. Next and Previous
 * take raw matches from AnyNext and AnyPrevious and, when a field is given, let OutsideField judge
 * each by its line. Whether folded_ is empty decides how the text is compared, and with it how
 * LengthAt and MaxLength measure a match.
 */
#include "file_pattern.h"

#include <algorithm>

#include "base/cp437.h"
#include "base/utf8.h"
#include "common/records/field_search.h"
#include "common/text/case_fold.h"
#include "text_search.h"

namespace velt::list {

namespace {

// The characters of the typed text, as code points.
std::u32string CharactersOf(std::string_view typed, bool typedUtf8) {
  std::u32string characters;
  for (std::size_t at = 0; at < typed.size();) {
    const auto byte = static_cast<unsigned char>(typed[at]);
    if (byte < 0x80) {
      characters.push_back(byte);
      ++at;
    } else if (typedUtf8) {
      const CodePoint c = DecodeUtf8(typed, at);
      characters.push_back(c.value);
      at += c.length;
    } else {
      characters.push_back(Cp437CodePoint(byte));
      ++at;
    }
  }
  return characters;
}

}  // namespace

// needle_ is made from the member bytes_, as the parameter has been moved from by then; this
// relies on bytes_ being declared before it.
FilePattern::FilePattern(std::string bytes, tools::Encoding reading, const RecordField* field)
    : bytes_(std::move(bytes)), needle_(bytes_), reading_(reading), field_(field) {
  if (reading == tools::Encoding::Utf8 && !tools::IsAscii(bytes_)) folded_ = tools::CaseFolded(bytes_, reading);
}

bool FilePattern::SameInEveryReading(std::string_view typed) { return tools::IsAscii(typed); }

std::optional<FilePattern> FilePattern::Make(std::string_view typed, bool typedUtf8, tools::Encoding reading,
                                             const RecordField* field) {
  if (tools::IsAscii(typed)) return FilePattern(std::string(typed), reading, field);
  std::string bytes;
  for (const char32_t c : CharactersOf(typed, typedUtf8)) {
    // Both kinds of keyboard meet here as code points: "é" typed as UTF-8 becomes 0x82 for a PC
    // text file, and 0x82 from a PC keyboard becomes C3 A9 for a UTF-8 file.
    if (c < 0x80) {
      bytes.push_back(static_cast<char>(c));
    } else if (reading == tools::Encoding::Utf8) {
      if (c == kReplacement) return std::nullopt;  // a byte the keyboard gave that starts no character
      AppendUtf8(bytes, c);
    } else {
      const int code = Cp437FromCodePoint(c);
      if (code < 0) return std::nullopt;
      bytes.push_back(static_cast<char>(code));
    }
  }
  return FilePattern(std::move(bytes), reading, field);
}

std::size_t FilePattern::AnyNext(std::string_view text, std::size_t from) const {
  if (folded_.empty()) return needle_.Find(text, from);
  return tools::FindCaseFolded(text, folded_, from, tools::Encoding::Utf8);
}

// Characters found by their folds come only forwards: the last of those in
// the range is the one wanted.
std::size_t FilePattern::AnyPrevious(std::string_view text, std::size_t from, std::size_t before) const {
  if (folded_.empty()) return needle_.FindBackward(text, from, before);
  // The text is cut so that the forward search does not run far beyond the range, yet a match
  // starting at before - 1 still fits whole.
  const std::string_view range = text.substr(0, std::min(text.size(), before + MaxLength()));
  std::size_t last = std::string_view::npos;
  // Going on from at + 1, not from the match's end, lets overlapping matches count; npos is not
  // below `before`, so it ends the loop.
  for (std::size_t at = AnyNext(range, from); at < before; at = AnyNext(range, at + 1)) last = at;
  return last;
}

// Needs the text around `at` and not just the match, since the field's columns count from the
// line's start. 0 can stand for "within", because both other results are above 0.
std::size_t FilePattern::OutsideField(std::string_view text, std::size_t at) const {
  const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1) + 1;  // npos + 1 is 0
  std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) end = text.size();
  if (end > start && text[end - 1] == '\r') --end;
  const tools::ByteRange field = tools::FieldBytes(text.substr(start, end - start), *field_, reading_);
  // With a line at 100 and a field of bytes 10 to 14, a match of 3 at 111 ends at 114 and is
  // taken; one at 112 ends at 115 and is refused, and the search goes on after the line. One at
  // 105 sends it to 110.
  if (at >= start + field.from && at + LengthAt(text, at) <= start + field.to) return 0;
  return at < start + field.from ? start + field.from : end + 1;
}

// The matches that the text has anywhere, each judged by its line: one
// before the field goes on from the field's start, one after it from the
// next line.
std::size_t FilePattern::Next(std::string_view text, std::size_t from) const {
  for (std::size_t at = AnyNext(text, from); at != std::string_view::npos; at = AnyNext(text, from)) {
    // The assignment moves `from` to where the search resumes, and the loop's step then uses it.
    // Without a field it is never reached, as the first match is returned.
    if (field_ == nullptr || (from = OutsideField(text, at)) == 0) return at;
  }
  return std::string_view::npos;
}

std::size_t FilePattern::Previous(std::string_view text, std::size_t from, std::size_t before) const {
  for (std::size_t at = AnyPrevious(text, from, before); at != std::string_view::npos;
       at = AnyPrevious(text, from, before)) {
    if (field_ == nullptr || OutsideField(text, at) == 0) return at;
    // Going backwards, the place OutsideField gives is of no use; lowering `before` to the refused
    // match makes the next one start earlier, so the loop ends.
    before = at;
  }
  return std::string_view::npos;
}

std::size_t FilePattern::LengthAt(std::string_view text, std::size_t at) const {
  if (folded_.empty()) return bytes_.size();
  std::size_t end = at;
  // Counts characters in the text itself, because the two cases of a letter can take different
  // numbers of bytes in UTF-8.
  for (std::size_t n = 0; n < folded_.size() && end < text.size(); ++n) end += DecodeUtf8(text, end).length;
  return end - at;
}

// A UTF-8 character takes at most 4 bytes, so 3 folded characters give 12.
std::size_t FilePattern::MaxLength() const { return folded_.empty() ? bytes_.size() : 4 * folded_.size(); }

}  // namespace velt::list
