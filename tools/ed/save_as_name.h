#pragma once
// A name typed for save as, before any question about it: a name that
// cannot be a file the text could go to is refused with the reason.
#include <string>

#include "base/status.h"

namespace velt::ed {

// Fails, with the reason, for an empty name, a folder, a name that ends in
// a slash, and a name whose folder is not there or is no folder.  Whether
// the file may be written is the save's to find out.
Status CheckSaveAsName(const std::string& name);

}  // namespace velt::ed
