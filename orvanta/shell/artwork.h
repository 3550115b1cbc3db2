#pragma once
// Pictures built into the program: the main window's picture when no skin file is found, and
// the tray icons for control stopped or paused (idle) and running (active).

#include <string_view>

namespace orvanta::artwork {

extern const std::string_view kBuiltInSkin; // JPEG, 450 x 250
extern const std::string_view kTrayIdle;    // PNG, 32 x 32
extern const std::string_view kTrayActive;  // PNG, 32 x 32

} // namespace orvanta::artwork
