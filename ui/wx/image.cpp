/*
 * Converts encoded bytes and raw RGB pixels into wx images, bitmaps and icons. Failure is passed
 * on as an invalid object rather than an error, so callers test IsOk.
 */
#include "ui/wx/image.h"

#include <algorithm>
#include <wx/log.h>
#include <wx/mstream.h>

namespace ui::wx {

wxImage decodeImage(const std::string& bytes) {
  if (bytes.empty()) return {};
  wxLogNull quiet; // a broken picture shows nothing; no message box about it
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  wxImage image;
  image.LoadFile(stream, wxBITMAP_TYPE_ANY);
  return image;
}

namespace {

wxImage imageOf(const common::RgbImage& pixels) {
  const auto size = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 3;
  // The product is taken in size_t to avoid int overflow. A negative side makes it meaningless,
  // but such sizes are rejected here before it is used. A 2 by 2 image needs 12 bytes; extra bytes
  // are ignored.
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.pixels.size() < size) return {};
  wxImage image(pixels.width, pixels.height, false);
  std::copy(pixels.pixels.begin(), pixels.pixels.begin() + static_cast<std::ptrdiff_t>(size), image.GetData());
  return image;
}

} // namespace

WxPicture::WxPicture(const common::RgbImage& pixels) : Picture(pixels.width, pixels.height) {
  const wxImage image = imageOf(pixels);
  if (image.IsOk()) bitmap_ = wxBitmap(image);
}

wxIcon decodeIcon(const std::string& bytes) {
  wxImage image = decodeImage(bytes);
  wxIcon icon;
  if (image.IsOk()) icon.CopyFromBitmap(wxBitmap(image));
  return icon;
}

} // namespace ui::wx
