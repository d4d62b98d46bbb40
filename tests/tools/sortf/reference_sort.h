// An independent, slow and obvious sortf: split the lines, build each key as
// a string (blank-padded, a to z upper-cased), std::stable_sort, join.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velt::testing {

struct ReferenceLine {
  std::string text;    // without the ending
  std::string ending;  // "\n", "\r\n" or "" (the last line only)
};

inline std::vector<ReferenceLine> split_reference_lines(std::string_view data) {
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

// first and last are 1-based; last 0 runs to the end of the longest line.
inline std::string reference_sort(std::string_view data, std::size_t first, std::size_t last, bool fold = true) {
  std::vector<ReferenceLine> lines = split_reference_lines(data);
  std::size_t longest = 0;
  for (const auto& l : lines) longest = std::max(longest, l.text.size());
  const std::size_t end = last != 0 ? last : std::max(longest, first);
  const auto key = [&](const ReferenceLine& line) {
    std::string k;
    for (std::size_t col = first; col <= end; ++col) {
      char c = col <= line.text.size() ? line.text[col - 1] : ' ';
      if (fold && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
      k += c;
    }
    return k;
  };
  std::vector<std::pair<std::string, std::size_t>> keyed;
  for (std::size_t i = 0; i < lines.size(); ++i) keyed.emplace_back(key(lines[i]), i);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    // Compared as unsigned bytes, as sortf does.
    return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                        [](char x, char y) { return static_cast<unsigned char>(x) <
                                                                    static_cast<unsigned char>(y); });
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

}  // namespace velt::testing
