#pragma once
// A picture as plain pixels, as the screen, the clipboard and the toolkit pass it around.

#include <cstdint>
#include <vector>

namespace common {

// 24-bit pixels, 3 bytes (red, green, blue) each, rows from top to bottom without padding.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool operator==(const RgbImage&) const = default;
};

} // namespace common
