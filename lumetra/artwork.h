#pragma once
// Lumetra's pictures, built into the program (drawn by scripts/make-lumetra-art).

#include <string_view>

namespace lumetra::artwork {

extern const std::string_view kSkin;  // PNG, 185 x 66: the reader's face; pure white lies outside
extern const std::string_view kStart; // PNG, 18 x 18
extern const std::string_view kPause; // PNG, 14 x 18
extern const std::string_view kStop;  // PNG, 16 x 16
extern const std::string_view kExit;  // PNG, 16 x 16
extern const std::string_view kIcon;  // PNG, 32 x 32

} // namespace lumetra::artwork
