#pragma once
// A fresh folder under the system's temporary folder (TMPDIR when set)
// for one test, removed with everything in it afterwards, even when the test
// took the folder's own permissions away.  The one temporary folder of the
// tests, VELT's and the tools' alike.
#include <sys/types.h>

#include <string>
#include <vector>

namespace velt::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` in the folder (it need not exist).
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  // Writes `bytes` to the file `name` in the folder with `mode`; returns its path.
  std::string Write(const std::string& name, const std::string& bytes, unsigned mode = 0644) const;
  // The bytes of the file `name` in the folder; empty when there is none.
  std::string Read(const std::string& name) const;
  std::vector<std::string> Names() const;  // the folder's entries, sorted, hidden ones too
  // Makes `name` a symbolic link to `target`, owned by `owner` unless that
  // is -1 (only root may give it away); returns its path.
  std::string Link(const std::string& name, const std::string& target, uid_t owner = static_cast<uid_t>(-1)) const;
  // What stands at `name`, for a check that it stayed as it was: "file
  // 0644 BYTES", "link to TARGET", "folder 0755", "fifo 0644" or "nothing".
  std::string Look(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace velt::test
