#include "list_harness.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace velt::list::test {

std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  for (char ch : text) keys.emplace_back(1, ch);
  return keys;
}

std::vector<std::string> Script(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

std::string ScriptKeyboard::ReadKey() {
  waits_.push_back(video_);
  if (keys.empty()) throw ScriptEnded{};
  std::string key = keys.front();
  keys.pop_front();
  return key;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "list_test_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = Path(name);
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

std::optional<int> ListRun::Run(const std::vector<std::string>& files, const std::vector<std::string>& script,
                                const std::string& asked) {
  keyboard.keys.assign(script.begin(), script.end());
  viewer.emplace(ViewerIo{video, windows, keyboard, speaker}, files, asked);
  try {
    return viewer->Run();
  } catch (const ScriptEnded&) {
    return std::nullopt;
  }
}

int ListRun::ShortTones() const {
  int n = 0;
  for (const auto& tone : speaker.tones) n += tone == std::pair{2000, 1};
  return n;
}

std::string ListRun::Trimmed(int row) const {
  std::string text = Row(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string NumberedLines(const std::string& prefix, int n) {
  std::string text;
  for (int k = 1; k <= n; ++k) text += prefix + " line " + std::to_string(k) + "\n";
  return text;
}

}  // namespace velt::list::test
