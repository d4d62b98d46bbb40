#include "ed_harness.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ed/startup.h"

namespace velt::ed::test {

Script Typed(const std::string& text) {
  Script keys;
  for (char ch : text) keys.emplace_back(1, ch);
  return keys;
}

Script Join(std::initializer_list<Script> parts) {
  Script all;
  for (const Script& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Script Repeat(const std::string& key, int times) { return Script(static_cast<std::size_t>(times), key); }

std::string ScriptKeyboard::ReadKey() {
  if (onWait) onWait();
  if (keys.empty()) throw ScriptEnded{};
  std::string key = keys.front();
  keys.pop_front();
  return key;
}

SpoolResult FakeSpooler::Print(const std::string& file, const std::string& title) {
  jobs.push_back({file, title, ReadFile(file)});
  return answer;
}

Harness::Harness() : tempFolder(std::filesystem::temp_directory_path().string()) {
  keyboard.onWait = [this] { waits.push_back({video, windows.Count()}); };
}

EditorIo Harness::Io() { return EditorIo{video, windows, keyboard, speaker, spooler, tempFolder}; }

bool Harness::RunFile(const std::string& path, const Script& script) {
  keyboard.keys.assign(script.begin(), script.end());
  try {
    status = RunEditor(Io(), path, error);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

bool Harness::Drive(Editor& editor, const Script& script) {
  keyboard.keys.assign(script.begin(), script.end());
  try {
    editor.Run();
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

InMemory::InMemory(std::string bytes, bool existed)
    : doc{"WIRDAT", TextBuffer::FromBytes(std::move(bytes)), existed, false}, editor(Io(), doc) {}

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/ed_test_XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace velt::ed::test
