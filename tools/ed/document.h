#pragma once
// The one file being edited: where it lives, its lines, how its bytes read
// as characters, and whether the lines differ from what is on the disk.
#include <string>

#include "common/text/text_encoding.h"
#include "file_store.h"
#include "text_buffer.h"

namespace velt::ed {

struct Document {
  std::string path;  // as given on the command line
  TextBuffer text;
  bool existed = false;  // false: not on the disk yet, created by the first save
  bool changed = false;
  DiskState disk{};  // the file as it stood when it was read or last saved
  // UTF-8: what is typed is stored so, and columns count characters.
  tools::Encoding encoding = tools::Encoding::PcText;
  bool viewOnly = false;  // opened to be looked at: no key changes the text, and it is never saved
  // Taken as the master file's records (common/record_file.h): edited and
  // checked by field.
  bool records = false;
};

}  // namespace velt::ed
