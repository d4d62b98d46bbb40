#include "command_line.h"

namespace velt::vcmd {

std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::optional<std::string> line_from_arguments(const std::vector<std::string>& args) {
  if (args.empty() || (args[0] != "/C" && args[0] != "/c" && args[0] != "-c")) return std::nullopt;
  std::string line;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (i > 1) line += ' ';
    line += args[i];
  }
  return line;
}

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string program_name(std::string_view word) {
  if (word.size() > 4) {
    const std::string suffix = upper(word.substr(word.size() - 4));
    if (suffix == ".COM" || suffix == ".EXE") word.remove_suffix(4);
  }
  std::string name(word);
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

}  // namespace velt::vcmd
