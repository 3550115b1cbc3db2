// orvanta-speech: Orvanta's speech engines from the command line.

#include "speech/tool/recognition_commands.h"
#include "speech/tool/synthesis_commands.h"

// Gathers the synthesis commands, then the recognition commands, into one list and hands it with
// the arguments to runTool, whose result is the exit status.
int main(int argc, char** argv) {
  std::vector<speech_tool::Subcommand> commands;
  for (auto& command : speech_tool::synthesisCommands()) commands.push_back(std::move(command));
  for (auto& command : speech_tool::recognitionCommands()) commands.push_back(std::move(command));
  return speech_tool::runTool(commands, argc, argv);
}
