#pragma once
// common::RgbImage to and from the bytes of picture files (PNG, JPEG, BMP, ...), through gdk-pixbuf.

#include "common/rgb_image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

typedef struct _GdkPixbuf GdkPixbuf;

namespace platform {

// Empty when the image cannot be encoded (no pixels).
std::string encodePng(const common::RgbImage& image);
std::string encodeJpeg(const common::RgbImage& image);
// Any format gdk-pixbuf reads; transparency is dropped.
std::optional<common::RgbImage> decodePicture(std::string_view bytes);
// A copy of the pixbuf's pixels (8 bits per sample, alpha dropped); nullopt for other depths.
std::optional<common::RgbImage> imageFromPixbuf(GdkPixbuf* pixbuf);

} // namespace platform
