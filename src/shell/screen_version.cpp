// The screens name the VELT they belong to ("VELT v1.25"), and every
// --version names the project's version: the build stops when the two
// differ, since one of them would then be wrong.
#include <string_view>

#include "shell/main_screen.h"
#include "shell/quit.h"
#include "velt_version.h"

namespace velt {
namespace {

// True when `text` says "VELT v" and then the project's version, whole.
constexpr bool NamesTheProjectsVersion(std::string_view text) {
  constexpr std::string_view kMark = "VELT v";
  const std::size_t at = text.find(kMark);
  if (at == std::string_view::npos) return false;
  const std::string_view rest = text.substr(at + kMark.size());
  return rest.starts_with(kVeltVersion) && rest.size() > kVeltVersion.size() && rest[kVeltVersion.size()] == ' ';
}

static_assert(NamesTheProjectsVersion(kMainTitle),
              "the main window's title names another version than the project's (CMakeLists.txt)");
static_assert(NamesTheProjectsVersion(kTerminationBanner),
              "the termination banner names another version than the project's (CMakeLists.txt)");

}  // namespace
}  // namespace velt
