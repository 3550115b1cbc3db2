#pragma once
// Choosing the WAV file a text is saved into.

#include "ui/dialogs.h"

#include <optional>
#include <string>

namespace reading {

inline constexpr const char* kWaveFilter = "声音文件(*.wav)|*.wav";

// The path with ".wav" added, unless it ends in ".wav" in any letter case.
std::string withWaveExtension(const std::string& path);

// The save dialog, then ".wav" added to a name without it. When the name completed that way is
// an existing file, which the dialog could not ask about, the user is asked whether to replace
// it. nullopt when the user cancels or keeps the existing file.
std::optional<std::string> chooseWaveFile(ui::Dialogs& dialogs);

} // namespace reading
