#pragma once
// Menu shortcuts as the designs write them ("Ctrl+F1", "F5", "Ctrl+Shift+S") and the key
// presses that match them.

#include "ui/events.h"

#include <string_view>

namespace ui {

// Windows virtual-key codes of the keys shortcuts name; letters and digits are their ASCII codes.
inline constexpr int kKeyF1 = 0x70;

// Whether the key press (a virtual-key code with its modifiers) is the shortcut. A shortcut that
// names an unknown key matches nothing.
bool matchesShortcut(std::string_view shortcut, const EventArgs& key);

} // namespace ui
