#pragma once
// The one file being edited: where it lives, its lines, and whether the
// lines differ from what is on the disk.
#include <string>

#include "file_store.h"
#include "text_buffer.h"

namespace velt::ed {

struct Document {
  std::string path;      // as given on the command line
  TextBuffer text;
  bool existed = false;  // false: not on the disk yet, created by the first save
  bool changed = false;
  DiskState disk{};      // the file as it stood when it was read or last saved
};

}  // namespace velt::ed
