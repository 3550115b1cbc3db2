#pragma once
// voices, say and wav: the synthesizer from the command line.

#include "speech/tool/subcommand.h"

namespace speech_tool {

std::vector<Subcommand> synthesisCommands();

} // namespace speech_tool
