/*
 * Turns what was typed into a text and perhaps a field, then finds that text in single lines. A
 * matcher folds the text once, when it is made, and works out the field's byte range anew for each
 * line, since characters may differ in length. Positions taken and returned are bytes of the whole
 * line.
 */
#include "common/records/field_search.h"

#include "base/utf8.h"
#include "common/text/case_fold.h"
#include "common/text/text_characters.h"

namespace velt::tools {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

SearchText ReadSearchText(std::string_view typed, bool records) {
  SearchText search{std::string(typed), nullptr, {}};
  const std::size_t colon = typed.find(':');
  // Only the first colon counts: "port:048" splits into "port" and "048", and "user:a:b" looks for
  // "a:b".
  if (!records || colon == 0 || colon == std::string_view::npos) return search;
  const std::string_view name = typed.substr(0, colon);
  for (const char c : name)
    if (!IsLetter(c)) return search;
  const RecordField* field = FieldNamed(name);
  if (field == nullptr) {
    search.note = "no field is named \"" + std::string(name) + "\" (user, net, cable, port, dept): found as text";
  } else if (colon + 1 == typed.size()) {
    search.note = "nothing to find in " + std::string(field->name) + " after the colon: found as text";
  } else {
    search.text = std::string(typed.substr(colon + 1));
    search.field = field;
  }
  return search;
}

ByteRange FieldBytes(std::string_view line, const RecordField& field, Encoding encoding) {
  // `first` counts from 1: a field with first 5 and width 3 skips four columns, then measures
  // three more from there.
  const std::size_t from = LocateColumn(line, static_cast<std::size_t>(field.first - 1), encoding).byte;
  const std::string_view rest = line.substr(from);
  return {from, from + LocateColumn(rest, static_cast<std::size_t>(field.width()), encoding).byte};
}

TextMatcher::TextMatcher(const SearchText& search, Encoding encoding)
    : folded_(CaseFolded(search.text, encoding)), field_(search.field), encoding_(encoding) {}

// Within a field the line is cut after the field's columns, so that a
// match must end inside them too.
std::size_t TextMatcher::FindIn(std::string_view line, std::size_t from) const {
  if (field_ == nullptr) return FindCaseFolded(line, folded_, from, encoding_);
  const ByteRange range = FieldBytes(line, *field_, encoding_);
  // A start before the field moves up to its first byte; cutting only the line's end keeps
  // positions valid for the whole line.
  return FindCaseFolded(line.substr(0, range.to), folded_, std::max(from, range.from), encoding_);
}

std::size_t TextMatcher::FindLastIn(std::string_view line, std::size_t before) const {
  std::size_t last = std::string_view::npos;
  // Each search starts one byte after the last match, not behind it, so overlapping matches are
  // seen too.
  for (std::size_t at = FindIn(line, 0); at != std::string_view::npos && at < before; at = FindIn(line, at + 1))
    last = at;
  return last;
}

// The fold compares code points, one for one.
std::size_t TextMatcher::Length(std::string_view line, std::size_t at) const {
  // Here a character is one byte, so the count of folded characters is the length.
  if (encoding_ == Encoding::PcText) return folded_.size();
  std::size_t end = at;
  for (std::size_t n = 0; n < folded_.size() && end < line.size(); ++n) end += DecodeUtf8(line, end).length;
  return end - at;
}

bool TextMatcher::Within(std::string_view line, std::size_t at) const {
  if (field_ == nullptr) return true;
  const ByteRange range = FieldBytes(line, *field_, encoding_);
  // The end is exclusive: in a field of bytes 4 to 7, a three-byte match at 4 fits and one at 5
  // does not.
  return at >= range.from && at + Length(line, at) <= range.to;
}

}  // namespace velt::tools
