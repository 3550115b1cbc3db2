#pragma once
// Quenwick's icon, built into the program: a power symbol, for the window and the tray.

#include <string_view>

namespace quenwick::artwork {

extern const std::string_view kIcon; // PNG, 32 x 32

} // namespace quenwick::artwork
