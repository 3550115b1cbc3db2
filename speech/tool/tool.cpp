/*
 * Parses the command line against a table of subcommands, prints help and runs the chosen command.
 * runTool goes through the words once, filling an Arguments object, and checks only afterwards
 * that the command takes the options given, because options may come before its name. Help is
 * likewise decided after the loop and needs no valid set of options for the command. Wrong command
 * lines all end in usageError, whose result 2 becomes the exit status.
 */
#include "speech/tool/subcommand.h"

#include <algorithm>
#include <iostream>

namespace speech_tool {
namespace {

constexpr std::string_view kProgram = "orvanta-speech";

// The pointer leads into the caller's vector and is valid only while that vector is unchanged.
// Null means there is no such command.
const Subcommand* findCommand(const std::vector<Subcommand>& commands, std::string_view name) {
  auto found = std::find_if(commands.begin(), commands.end(), [&](const Subcommand& c) { return c.name == name; });
  return found == commands.end() ? nullptr : &*found;
}

// Searches the options of all commands, since the command may not be known yet, and returns the
// first match. The parser uses it to learn whether a value follows, so commands that share an
// option name must agree on that.
const OptionSpec* findOption(const std::vector<Subcommand>& commands, std::string_view name) {
  for (const auto& command : commands)
    for (const auto& option : command.options)
      if (option.name == name) return &option;
  return nullptr;
}

void printIndented(std::ostream& out, std::string_view text, std::string_view indent) {
  while (!text.empty()) {
    auto end = text.find('\n');
    // With no line break left, end is npos and substr takes the rest. Text that ends in a line
    // break gets no extra blank line.
    out << indent << text.substr(0, end) << '\n';
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

void printCommandHelp(std::ostream& out, const Subcommand& command) {
  out << "  " << kProgram << ' ' << command.synopsis << '\n';
  printIndented(out, command.summary, "      ");
  for (const auto& option : command.options) {
    std::string left = std::string(option.name) + (option.valueName.empty() ? "" : " " + std::string(option.valueName));
    // Pads the name to 16 columns: "--rate R" has 8 characters and gets 8 blanks. A name of 16 or
    // more still gets one blank, so it never runs into the help.
    out << "      " << left << std::string(left.size() < 16 ? 16 - left.size() : 1, ' ') << option.help << '\n';
  }
}

void printHelp(std::ostream& out, const std::vector<Subcommand>& commands) {
  out << "Usage: " << kProgram << " COMMAND [OPTIONS] [ARGUMENTS]\n"
      << "Speaks and listens with Orvanta's speech engines, from the command line.\n\n"
      << "Commands:\n";
  for (const auto& command : commands) {
    printCommandHelp(out, command);
    out << '\n';
  }
  out << "Options may stand before or after the arguments, as \"--name VALUE\" or \"--name=VALUE\";\n"
      << "\"--\" ends the options. \"" << kProgram << " COMMAND --help\" shows one command.\n"
      << "Exit status: 0 on success, 1 when the command failed, 2 for a wrong command line.\n";
}

} // namespace

int usageError(const std::string& message) {
  std::cerr << kProgram << ": " << message << "\nTry \"" << kProgram << " --help\".\n";
  return 2;
}

std::optional<std::string> Arguments::option(std::string_view name) const {
  auto found = options.find(name);
  return found == options.end() ? std::nullopt : std::optional<std::string>(found->second);
}

int runTool(const std::vector<Subcommand>& commands, int argc, char** argv) {
  const Subcommand* command = nullptr;
  Arguments arguments;
  bool help = false;
  bool optionsEnded = false;
  for (int k = 1; k < argc; ++k) {
    std::string_view word = argv[k];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (word == "--help" || word == "-h")) {
      // Only noted here; the remaining words are still parsed, so a later command name can narrow
      // the help, and an unknown option is still an error.
      help = true;
    } else if (!optionsEnded && word.starts_with("--")) {
      // Splits at the first '=', so a value may contain more of them. Without one, equals is npos
      // and the name is the whole word.
      auto equals = word.find('=');
      std::string name(word.substr(0, equals));
      const OptionSpec* option = findOption(commands, name);
      if (!option) return usageError("unknown option " + name);
      if (option->valueName.empty()) {
        if (equals != std::string_view::npos) return usageError(name + " takes no value");
        arguments.options[name] = "";
      } else if (equals != std::string_view::npos) {
        arguments.options[name] = std::string(word.substr(equals + 1));
      } else if (k + 1 < argc) {
        // The next word is taken whatever it looks like, which lets "--rate -5" work. A repeated
        // option keeps its last value.
        arguments.options[name] = argv[++k];
      } else {
        return usageError(name + " needs a value");
      }
    } else if (!command) {
      // "help" is special only before a command is found, so "help say" shows the help of say,
      // while "say help" speaks the word.
      if (word == "help") {
        help = true;
        continue;
      }
      command = findCommand(commands, word);
      if (!command) return usageError("unknown command " + std::string(word));
    } else {
      arguments.positional.emplace_back(word);
    }
  }

  if (help) {
    if (command)
      printCommandHelp(std::cout, *command);
    else
      printHelp(std::cout, commands);
    return 0;
  }
  if (!command) return usageError("no command given");
  // Every name here is known to some command; this refuses those that belong only to others, such
  // as --rate with listen.
  for (const auto& [name, value] : arguments.options) {
    bool accepted = std::any_of(command->options.begin(), command->options.end(),
                                [&](const OptionSpec& option) { return option.name == name; });
    if (!accepted) return usageError(std::string(command->name) + " does not take " + name);
  }
  return command->run(arguments);
}

} // namespace speech_tool
