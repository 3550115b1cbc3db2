#pragma once
// The whole screen: its size and picture, locking it, switching the display off.

#include "common/rgb_image.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct ScreenSize {
  int width = 0;
  int height = 0;

  bool operator==(const ScreenSize&) const = default;
};

class Screen {
public:
  virtual ~Screen() = default;

  // {0, 0} when there is no display.
  virtual ScreenSize size() = 0;
  // What the screen shows now; nullopt when there is no display.
  virtual std::optional<common::RgbImage> capture() = 0;
  // Writes what the screen shows now into the file as a JPEG picture.
  virtual bool saveSnapshot(const std::filesystem::path& file) = 0;
  // The picture as the bytes of a JPEG file; empty when it cannot be encoded.
  virtual std::string encodeJpeg(const common::RgbImage& picture) = 0;

  // Locks the session's screen (the user must log in again to go on).
  virtual bool lock() = 0;
  // Switches the display off until the next key press or pointer move.
  virtual bool switchOff() = 0;
};

} // namespace platform
