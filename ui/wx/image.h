#pragma once
// Encoded pictures (the bytes of a JPEG, PNG, BMP or ICO file) as wx images; pictures made from
// pixels, kept as the bitmaps they are drawn from.

#include "common/rgb_image.h"
#include "ui/draw_list.h"
#include "ui/picture.h"

#include <string>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/icon.h>
#include <wx/image.h>

namespace ui::wx {

// An invalid image when the bytes are empty or not a picture wx can read.
wxImage decodeImage(const std::string& bytes);
wxIcon decodeIcon(const std::string& bytes);

class WxPicture : public Picture {
public:
  explicit WxPicture(const common::RgbImage& pixels);
  const wxBitmap& bitmap() const { return bitmap_; }

private:
  wxBitmap bitmap_;
};

inline wxColour toWxColour(Colour colour) {
  return wxColour(static_cast<unsigned char>(colour & 0xFF), static_cast<unsigned char>((colour >> 8) & 0xFF),
                  static_cast<unsigned char>((colour >> 16) & 0xFF));
}

} // namespace ui::wx
