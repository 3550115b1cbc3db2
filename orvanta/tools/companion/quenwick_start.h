#pragma once
// Starts Quenwick, the shutdown timer that ships beside Orvanta in the program folder.

#include "platform/shell.h"
#include "ui/dialogs.h"

#include <filesystem>

namespace orvanta {

inline constexpr const char* kQuenwickProgram = "Quenwick";

// Started by its full path, so that no other program of that name is found instead; the user
// is told when it is missing or does not start.
void startQuenwick(platform::Shell& shell, ui::Dialogs& dialogs, const std::filesystem::path& programFolder);

} // namespace orvanta
