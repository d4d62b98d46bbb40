/*
 * Makes a folder of its own for a test, and writes, reads, links and describes entries in it by
 * name. Making and writing throw on failure, so a broken setup stops the test, while Read and Look
 * answer with a plain value and the destructor ignores errors.
 */
#include "harness/temp_folder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace velt::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velt_test_XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // A test may have taken the folder's own permissions away to make writes fail.
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes, unsigned mode) const {
  const std::string path = Path(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Buffered bytes may reach the file only at the close, so the check for failure comes after it.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
  // Set after writing, so the umask does not alter the mode and even 0444 can be asked for.
  if (::chmod(path.c_str(), mode) != 0) throw std::runtime_error("cannot set the mode of " + path);
  return path;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string TempFolder::Link(const std::string& name, const std::string& target, uid_t owner) const {
  const std::string path = Path(name);
  if (::symlink(target.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot make the link " + path);
  // lchown changes the link itself, not its target; the group of -1 stays as it is.
  if (owner != static_cast<uid_t>(-1) && ::lchown(path.c_str(), owner, static_cast<gid_t>(-1)) != 0)
    throw std::runtime_error("cannot give the link " + path + " to another user");
  return path;
}

std::string TempFolder::Look(const std::string& name) const {
  const std::string path = Path(name);
  struct stat info {};
  // lstat does not follow links, so one whose target is missing is still described.
  if (::lstat(path.c_str(), &info) != 0) return "nothing";
  if (S_ISLNK(info.st_mode)) {
    std::string target(static_cast<std::size_t>(info.st_size) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    // readlink adds no terminator, so the text is cut to the length it returned.
    return "link to " + target.substr(0, length < 0 ? 0 : static_cast<std::size_t>(length));
  }
  char bits[8];
  std::snprintf(bits, sizeof bits, "%04o", static_cast<unsigned>(info.st_mode & 07777));
  if (S_ISDIR(info.st_mode)) return std::string("folder ") + bits;
  // Answered without Read, since opening a fifo for reading would block until a writer came.
  if (S_ISFIFO(info.st_mode)) return std::string("fifo ") + bits;
  return std::string("file ") + bits + " " + Read(name);
}

}  // namespace velt::test
