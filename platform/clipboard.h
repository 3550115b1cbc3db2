#pragma once
// The desktop's clipboard. What the program puts there stays available to other programs
// while the program runs.

#include "common/rgb_image.h"

#include <optional>
#include <string>

namespace platform {

class Clipboard {
public:
  virtual ~Clipboard() = default;

  // Replaces the clipboard's content. False when the clipboard could not be taken.
  virtual bool setText(const std::string& utf8) = 0;
  virtual bool setImage(const common::RgbImage& image) = 0;

  // The clipboard's text, whoever put it there; empty when it holds no text.
  virtual std::string text() = 0;
  // The clipboard's picture; nullopt when it holds none.
  virtual std::optional<common::RgbImage> image() = 0;
};

} // namespace platform
