#pragma once
// What a command record does, in a few words for the user: "打开 D:\\a.txt", "按键 Ctrl+A".

#include "orvanta/commands/command_record.h"

#include <string>

namespace orvanta {

std::string describeCommand(const CommandRecord& record);

} // namespace orvanta
