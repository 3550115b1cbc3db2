#pragma once
// recognize, listen and train: the recognizer from the command line.

#include "speech/tool/subcommand.h"

namespace speech_tool {

std::vector<Subcommand> recognitionCommands();

} // namespace speech_tool
