// ed FILE: the full-screen editor of one text file that VELT's Edit runs
// ("ED.COM WIRDAT").  F1 lists the keys; F3 then E saves and leaves.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ed/startup.h"
#include "platform/console.h"

namespace {

std::string EnvOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ed FILE\n");
    return 2;
  }
  auto opened = velt::Console::Open();
  if (!opened.ok()) {
    std::fprintf(stderr, "ed: %s\n", velt::OpenFailureText(opened.status()).c_str());
    return 1;
  }
  const auto console = std::move(opened.value());
  std::string error;
  velt::Video video;
  velt::WindowStack windows(video);
  video.SetPresenter(&console->presenter());
  velt::ed::SystemSpooler spooler(EnvOr("PATH", "/usr/bin:/bin"));
  const velt::ed::EditorIo io{video,   windows, console->keyboard(), console->speaker(),
                              spooler, EnvOr("TMPDIR", "/tmp")};
  const int status = velt::ed::RunEditor(io, argv[1], error);
  // Leave a blank screen behind, as a shell user expects; VELT repaints anyway.
  video.SetColors(7, 0);
  video.ClearScreen();
  video.Show();
  console->Restore();
  if (status != 0) std::fprintf(stderr, "ed: %s: %s\n", argv[1], error.c_str());
  return status;
}
