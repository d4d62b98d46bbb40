#pragma once
// Which command processor runs VELT's command lines: COMSPEC when it is set
// and not empty, otherwise VELT's own vcmd, found from the velt executable.
#include <functional>
#include <string>
#include <string_view>

namespace velt {

// `comspec` is the environment's value (null when unset); `exePath` is the
// velt executable; `programsFromExe` is the outside programs' folder seen
// from its folder, as installed ("../libexec/velt"); `isExecutable` says
// whether a path can be run.  Without COMSPEC: <exe dir>/<programs>/vcmd,
// then <exe dir>/vcmd; when neither is there, the first, so that the error
// names where vcmd was looked for.
std::string ResolveComspec(const char* comspec, std::string_view exePath, std::string_view programsFromExe,
                           const std::function<bool(const std::string&)>& isExecutable);

// The running executable's path (from /proc/self/exe), or empty.
std::string OwnExecutablePath();

}  // namespace velt
