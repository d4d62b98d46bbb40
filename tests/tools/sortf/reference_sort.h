// An independent, slow and obvious sortf: split the lines, build each key as
// a string (blank-padded, a to z upper-cased), std::stable_sort, join.  In
// UTF-8 the line is first cut into its characters by tools/common's rule,
// and each code point of a key's characters is upper-cased by the simple
// mapping and written back in UTF-8.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "common/text/text_characters.h"
#include "common/text/unicode_properties.h"

namespace velt::test {

struct ReferenceLine {
  std::string text;    // without the ending
  std::string ending;  // "\n", "\r\n" or "" (the last line only)
};

inline std::vector<ReferenceLine> SplitReferenceLines(std::string_view data) {
  std::vector<ReferenceLine> lines;
  while (!data.empty()) {
    const auto feed = data.find('\n');
    std::string_view line = data.substr(0, feed);
    data = feed == std::string_view::npos ? std::string_view() : data.substr(feed + 1);
    std::string ending = feed == std::string_view::npos ? "" : "\n";
    if (!ending.empty() && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      ending = "\r\n";
    }
    lines.push_back({std::string(line), ending});
  }
  return lines;
}

// The first `count` characters of a line (all when it has fewer): bytes in
// PC text, code points with their marks in UTF-8.
inline std::vector<std::string> ReferenceCharacters(const std::string& text, bool utf8,
                                                    std::size_t count = std::string::npos) {
  std::vector<std::string> characters;
  const tools::Encoding encoding = utf8 ? tools::Encoding::Utf8 : tools::Encoding::PcText;
  for (std::size_t at = 0; at < text.size() && characters.size() < count;) {
    const std::size_t end = tools::CharacterEnd(text, at, encoding);
    characters.push_back(text.substr(at, end - at));
    at = end;
  }
  return characters;
}

inline std::size_t ReferenceCharacterCount(const std::string& text, bool utf8) {
  const tools::Encoding encoding = utf8 ? tools::Encoding::Utf8 : tools::Encoding::PcText;
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) at = tools::CharacterEnd(text, at, encoding);
  return count;
}

inline std::string ReferenceFold(const std::string& character, bool utf8) {
  if (!utf8) {
    const char c = character[0];
    return std::string(1, c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
  }
  std::string folded;
  for (std::size_t at = 0; at < character.size();) {
    const velt::CodePoint c = velt::DecodeUtf8(character, at);
    velt::AppendUtf8(folded, tools::SimpleUpper(c.value));
    at += c.length;
  }
  return folded;
}

// first and last are 1-based; last 0 runs to the end of the longest line.
inline std::string ReferenceSort(std::string_view data, std::size_t first, std::size_t last, bool fold = true,
                                 bool utf8 = false) {
  std::vector<ReferenceLine> lines = SplitReferenceLines(data);
  std::size_t longest = 0;
  if (last == 0)
    for (const auto& l : lines) longest = std::max(longest, ReferenceCharacterCount(l.text, utf8));
  const std::size_t end = last != 0 ? last : std::max(longest, first);
  // Only the characters up to the key's end: a line of millions of
  // characters is not cut into millions of strings.
  std::vector<std::vector<std::string>> characters;
  for (const auto& l : lines) characters.push_back(ReferenceCharacters(l.text, utf8, end));
  const auto key = [&](std::size_t i) {
    std::string k;
    for (std::size_t col = first; col <= end; ++col) {
      const std::string c = col <= characters[i].size() ? characters[i][col - 1] : " ";
      k += fold ? ReferenceFold(c, utf8) : c;
    }
    return k;
  };
  std::vector<std::pair<std::string, std::size_t>> keyed;
  for (std::size_t i = 0; i < lines.size(); ++i) keyed.emplace_back(key(i), i);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    // Compared as unsigned bytes, as sortf does.
    return std::lexicographical_compare(
        a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  });
  const std::string file_ending = lines.empty() || lines[0].ending.empty() ? "\n" : lines[0].ending;
  std::string out;
  for (std::size_t k = 0; k < keyed.size(); ++k) {
    const ReferenceLine& line = lines[keyed[k].second];
    out += line.text;
    out += line.ending.empty() && k + 1 < keyed.size() ? file_ending : line.ending;
  }
  return out;
}

}  // namespace velt::test
