#include "spooler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace velt::ed {

namespace {

// The child: no terminal of its own (a spooler asking for a password would
// read the raw keyboard), no input, output into the pipe.
[[noreturn]] void RunChild(const std::string& program, std::vector<std::string>& args, int out) {
  ::setsid();
  const int null = ::open("/dev/null", O_RDONLY);
  if (null >= 0) ::dup2(null, 0);
  ::dup2(out, 1);
  ::dup2(out, 2);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  const std::string why = "cannot run " + program + ": " + std::strerror(errno) + "\n";
  if (::write(1, why.data(), why.size()) < 0) ::_exit(127);
  ::_exit(127);
}

std::string ReadAll(int fd) {
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (text.size() < 65536) text.append(chunk, static_cast<std::size_t>(n));
  }
  return text;
}

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

}  // namespace

std::string FindProgram(const std::string& program, const std::string& searchPath) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = searchPath.find(':', start);
    std::string folder = searchPath.substr(start, colon - start);
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + program;
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    if (colon == std::string::npos) return {};
    start = colon + 1;
  }
}

SpoolResult SystemSpooler::Print(const std::string& file, const std::string& title) {
  // A relative name that starts with "-" would read as an option.
  const std::string operand = file.starts_with("-") ? "./" + file : file;
  std::string program = FindProgram("lp", searchPath_);
  std::vector<std::string> args{"lp", "-t", title, operand};
  if (program.empty()) {
    program = FindProgram("lpr", searchPath_);
    args = {"lpr", "-J", title, operand};
  }
  if (program.empty()) return {false, "no print spooler (lp or lpr) is installed"};
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {false, std::string("cannot start the spooler: ") + std::strerror(errno)};
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return {false, std::string("cannot start the spooler: ") + std::strerror(errno)};
  }
  if (pid == 0) RunChild(program, args, pipeFds[1]);
  ::close(pipeFds[1]);
  const std::string output = FirstLine(ReadAll(pipeFds[0]));
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!output.empty()) return {ok, output};
  if (ok) return {true, args[0] + " took the file"};
  return {false, args[0] + " failed" +
                     (WIFEXITED(status) ? " with status " + std::to_string(WEXITSTATUS(status)) : "")};
}

}  // namespace velt::ed
