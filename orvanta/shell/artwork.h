#pragma once
// Pictures built into the program: the main window's picture when no skin file is found, the
// tray icons for control stopped or paused (idle) and running (active), and the screen
// capture's pointer and info panel.

#include <string_view>

namespace orvanta::artwork {

extern const std::string_view kBuiltInSkin; // JPEG, 450 x 250
extern const std::string_view kTrayIdle;    // PNG, 32 x 32
extern const std::string_view kTrayActive;  // PNG, 32 x 32
extern const std::string_view kCaptureCursor; // PNG, 32 x 32, hot spot at the top left
extern const std::string_view kCapturePanel;  // PNG, 172 x 146

} // namespace orvanta::artwork
