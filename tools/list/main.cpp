// list FILE|PATTERN...: shows the files one after another; PgDn and PgUp
// page through them and on into the next or previous file, F finds a
// string, F1 shows the keys, X or ESC leaves.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "list/file_patterns.h"
#include "list/viewer.h"
#include "platform/console.h"
#include "screen/video.h"
#include "screen/window_stack.h"

namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: list FILE|PATTERN...\n");
    return 2;
  }
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  auto opened = velt::Console::Open();
  if (!opened.ok()) {
    std::fprintf(stderr, "list: %s\n", velt::OpenFailureText(opened.status()).c_str());
    return 1;
  }
  const auto console = std::move(opened.value());
  velt::Video video;
  velt::WindowStack windows(video);
  video.SetPresenter(&console->presenter());
  int status = 0;
  try {
    velt::list::Viewer viewer({video, windows, console->keyboard(), console->speaker()},
                              velt::list::ExpandArguments(arguments), Joined(arguments));
    status = viewer.Run();
  } catch (const std::exception& e) {
    console->Restore();
    std::fprintf(stderr, "list: %s\n", e.what());
    return 1;
  }
  // Leave a clear screen behind, whoever started us.
  video.SetColors(7, 0);
  video.ClearScreen();
  video.Show();
  console->Restore();
  return status;
}
