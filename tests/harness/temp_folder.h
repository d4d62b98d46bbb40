#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it afterwards.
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
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  // Writes `bytes` to the file `name` in the folder; returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::vector<std::string> Names() const;  // the folder's entries, sorted

 private:
  std::string path_;
};

}  // namespace velt::test
