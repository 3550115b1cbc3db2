#pragma once
// The orvanta-speech tool is a table of subcommands; each area of speech adds its own.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace speech_tool {

struct OptionSpec {
  std::string_view name;      // "--rate"
  std::string_view valueName; // "R"; empty for a flag without a value
  std::string_view help;
};

struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> options; // a flag maps to ""

  std::optional<std::string> option(std::string_view name) const;
  bool has(std::string_view name) const { return options.contains(name); }
};

struct Subcommand {
  std::string_view name;
  std::string_view synopsis; // "say TEXT..."
  std::string_view summary;  // what it does; may span lines
  std::vector<OptionSpec> options;
  // Returns the exit status. Errors are printed to stderr by the command itself.
  std::function<int(const Arguments&)> run;
};

// Prints the message and a hint to --help on stderr; returns the exit status for a wrong
// command line (2).
int usageError(const std::string& message);

// Parses argv, prints help when asked (--help, -h, help, or COMMAND --help) and runs the
// command. Options may stand anywhere: "--rate 5" or "--rate=5"; "--" ends them.
int runTool(const std::vector<Subcommand>& commands, int argc, char** argv);

} // namespace speech_tool
