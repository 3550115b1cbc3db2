#pragma once
// Encoded pictures (the bytes of a JPEG, PNG, BMP or ICO file) as wx images.

#include "ui/draw_list.h"

#include <string>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/icon.h>
#include <wx/image.h>

namespace ui::wx {

// An invalid image when the bytes are empty or not a picture wx can read.
wxImage decodeImage(const std::string& bytes);
wxIcon decodeIcon(const std::string& bytes);

inline wxColour toWxColour(Colour colour) {
  return wxColour(static_cast<unsigned char>(colour & 0xFF), static_cast<unsigned char>((colour >> 8) & 0xFF),
                  static_cast<unsigned char>((colour >> 16) & 0xFF));
}

} // namespace ui::wx
