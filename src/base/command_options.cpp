#include "base/command_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/terminal_safe.h"
#include "velt_version.h"

namespace velt {

namespace {

bool IsOption(std::string_view word) { return word.size() > 1 && word[0] == '-'; }

const ProgramOption* OwnOption(const CommandDescription& program, std::string_view word) {
  const auto found = std::find_if(program.options.begin(), program.options.end(),
                                  [&](const ProgramOption& option) { return option.name == word; });
  return found == program.options.end() ? nullptr : &*found;
}

// The long options the program answers: its own and the usual ones.
std::vector<std::string_view> LongOptions(const CommandDescription& program) {
  std::vector<std::string_view> names;
  for (const ProgramOption& option : program.options) {
    if (option.name.starts_with("--")) names.push_back(option.name);
  }
  names.push_back("--help");
  names.push_back("--version");
  return names;
}

// What an option word stands for: a long option cut short stands for the
// one it starts, as getopt_long takes them; a start that several share is
// refused, naming them.  Any other word stands for itself.
struct OptionWord {
  std::string_view name;
  std::string ambiguity;  // the complaint, when several long options start so
};

OptionWord Expanded(const CommandDescription& program, std::string_view word) {
  if (!word.starts_with("--") || word.size() == 2) return {word, {}};
  std::vector<std::string_view> starts;
  for (const std::string_view name : LongOptions(program)) {
    if (name == word) return {name, {}};
    if (name.starts_with(word)) starts.push_back(name);
  }
  if (starts.empty()) return {word, {}};
  if (starts.size() == 1) return {starts[0], {}};
  std::string complaint = "option '";
  complaint += word;
  complaint += "' is ambiguous; possibilities:";
  for (const std::string_view name : starts) {
    complaint += " '";
    complaint += name;
    complaint += '\'';
  }
  return {word, std::move(complaint)};
}

CommandLine WrongUse(std::string complaint) { return {CommandLine::Action::WrongUse, {}, std::move(complaint)}; }

// Appended piece by piece: GCC 12 at -O3 takes a literal put before a
// string for an overlapping copy.
std::string Complaint(std::string_view what, std::string_view word) {
  std::string text(what);
  text += " '";
  text += word;
  text += '\'';
  return text;
}

// The number of operands against the table, once all words are sorted.
CommandLine Counted(const CommandDescription& program, CommandLine line) {
  if (line.operands.size() < program.min_operands) return WrongUse("missing operand");
  if (line.operands.size() > program.max_operands) {
    return WrongUse(Complaint("extra operand", line.operands[program.max_operands]));
  }
  return line;
}

// One line of the options' part of the help: the names, then what it does
// from column 22.
std::string OptionLine(std::string_view names, std::string_view value, std::string_view what) {
  constexpr std::size_t kWhatColumn = 22;
  std::string line = "  ";
  line += names;
  if (!value.empty()) {
    line += ' ';
    line += value;
  }
  line.resize(std::max(line.size() + 2, kWhatColumn), ' ');
  line += what;
  line += '\n';
  return line;
}

// Writes all of `text` to `stream`; false with errno when it could not.
bool WriteAll(std::FILE* stream, std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written && std::ferror(stream) == 0;
}

// The answer to --help or --version on stdout; 1 when it could not be
// written (a full disk, a closed stdout), said on stderr.
int Answer(const CommandDescription& program, std::string_view text) {
  if (WriteAll(stdout, text)) return 0;
  const int err = errno != 0 ? errno : EIO;
  std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n", static_cast<int>(program.name.size()),
               program.name.data(), std::strerror(err));
  return 1;
}

}  // namespace

CommandLine ParseCommandLine(const CommandDescription& program, std::span<const std::string> words) {
  CommandLine line;
  bool options_ended = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (!options_ended && word == "--") {
      options_ended = true;
      continue;
    }
    std::string_view operand = word;
    if (!options_ended && IsOption(word)) {
      const OptionWord option = Expanded(program, word);
      if (!option.ambiguity.empty()) return WrongUse(option.ambiguity);
      if (option.name == "--help" || option.name == "-h") return {CommandLine::Action::Help, {}, {}};
      if (option.name == "--version") return {CommandLine::Action::Version, {}, {}};
      const ProgramOption* own = OwnOption(program, option.name);
      if (own == nullptr) return WrongUse(Complaint("unknown option", word));
      if (own->set != nullptr) {
        line.settings.push_back(own);
        continue;
      }
      operand = own->name;  // handed over whole, however it was cut
    } else if (word.empty()) {
      return WrongUse("empty argument");
    }
    if (program.own_words_from_first) {
      line.operands.assign(words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
      line.operands.front() = operand;
      break;
    }
    line.operands.emplace_back(operand);
  }
  return Counted(program, std::move(line));
}

std::string HelpText(const CommandDescription& program) {
  const std::string name(program.name);
  std::string text;
  std::string_view forms = program.usage;
  for (bool first = true; first || !forms.empty(); first = false) {
    const std::size_t end = std::min(forms.find('\n'), forms.size());
    const std::string_view form = forms.substr(0, end);
    text += first ? "Usage: " : "  or:  ";
    text += name;
    if (!form.empty()) text += ' ';
    text += form;
    text += '\n';
    forms.remove_prefix(std::min(end + 1, forms.size()));
  }
  text += std::string(program.about);
  text += "\nOptions:\n";
  for (const ProgramOption& option : program.options) {
    // A long option on its own stands under the long names of the others.
    std::string names(option.name.starts_with("--") ? 4 : 0, ' ');
    names += option.name;
    text += OptionLine(names, option.value, option.what);
  }
  text += OptionLine("-h, --help", "", "show this help and exit");
  text += OptionLine("    --version", "", "show the version and exit");
  text += OptionLine("    --", "", "end the options: the words after it are operands");
  return text;
}

std::string_view CalledName(const CommandDescription& program, std::string_view argv0) {
  if (argv0.empty() || program.installed_name.empty()) return program.name;
  const std::string_view called = argv0.substr(argv0.rfind('/') + 1);
  return called == program.name || called == program.installed_name ? called : std::string_view();
}

std::string UnknownNameText(const CommandDescription& program, std::string_view argv0) {
  std::string text = TerminalSafe(argv0.substr(argv0.rfind('/') + 1));
  text += ": not a name of this program; it answers to ";
  text += program.name;
  text += " and ";
  text += program.installed_name;
  text += '\n';
  return text;
}

std::string VersionText(const CommandDescription& program) {
  std::string text(program.name);
  text += " (VELT) ";
  text += kVeltVersion;
  text +=
      "\n"
      "Copyright (C) 2026 VELT developers\n"
      "License MIT: the MIT License <https://opensource.org/license/mit>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n";
  return text;
}

// The complaint may quote a word of the command line, which may hold any byte.
std::string WrongUseText(const CommandDescription& program, std::string_view complaint) {
  const std::string name(program.name);
  return name + ": " + TerminalSafe(complaint) + "\nTry '" + name + " --help'.\n";
}

int RefuseCommandLine(const CommandDescription& program, std::string_view complaint) {
  const std::string text = WrongUseText(program, complaint);
  std::fwrite(text.data(), 1, text.size(), stderr);
  return 2;
}

int RunCommand(const CommandDescription& program, int argc, char** argv, const ProgramBody& body) {
  const std::string_view argv0 = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  CommandDescription called = program;
  called.name = CalledName(program, argv0);
  if (called.name.empty()) {
    const std::string text = UnknownNameText(program, argv0);
    std::fwrite(text.data(), 1, text.size(), stderr);
    return 2;
  }
  const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  const CommandLine line = ParseCommandLine(called, words);
  switch (line.action) {
    case CommandLine::Action::Help: return Answer(called, HelpText(called));
    case CommandLine::Action::Version: return Answer(called, VersionText(called));
    case CommandLine::Action::WrongUse: return RefuseCommandLine(called, line.complaint);
    case CommandLine::Action::Run: break;
  }
  for (const ProgramOption* setting : line.settings) setting->set();
  return body(called, line.operands);
}

}  // namespace velt
