/*
 * Converts between packed RGB images and picture file bytes. Encoding lays a temporary pixbuf over
 * the image's own memory and saves it to a buffer that GLib allocates; decoding feeds the bytes to
 * a loader and copies the resulting pixbuf through imageFromPixbuf. Failures come back as an empty
 * string or nullopt, without the reason.
 */
#include "platform/linux/picture_files.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace platform {

namespace {

// Drops the pixbuf on every return path; the pixels stay with the image, since wrap passes no
// destroy function.
struct PixbufReference {
  GdkPixbuf* pixbuf;
  ~PixbufReference() {
    if (pixbuf) g_object_unref(pixbuf);
  }
};

// A pixbuf over the image's own pixels: valid while `image` lives unchanged.
GdkPixbuf* wrap(const common::RgbImage& image) {
  // gdk-pixbuf is not told the buffer's length, so it must match exactly: a 2 x 2 image needs 12
  // bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3)
    return nullptr;
  return gdk_pixbuf_new_from_data(image.pixels.data(), GDK_COLORSPACE_RGB, FALSE, 8, image.width,
                                  image.height, image.width * 3, nullptr, nullptr);
}

} // namespace

std::string encodePng(const common::RgbImage& image) {
  PixbufReference wrapped{wrap(image)};
  if (!wrapped.pixbuf) return {};
  gchar* buffer = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(wrapped.pixbuf, &buffer, &size, "png", nullptr, nullptr)) return {};
  std::string bytes(buffer, size);
  g_free(buffer);
  return bytes;
}

std::string encodeJpeg(const common::RgbImage& image) {
  PixbufReference wrapped{wrap(image)};
  gchar* buffer = nullptr;
  gsize size = 0;
  if (!wrapped.pixbuf || !gdk_pixbuf_save_to_buffer(wrapped.pixbuf, &buffer, &size, "jpeg", nullptr, "quality", "90", nullptr))
    return {};
  std::string bytes(buffer, size);
  g_free(buffer);
  return bytes;
}

std::optional<common::RgbImage> decodePicture(std::string_view bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  bool loaded = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
  // Closing comes first in the expression so that it runs even after a failed write; the end of
  // the data is only judged here.
  loaded = gdk_pixbuf_loader_close(loader, nullptr) && loaded;
  GdkPixbuf* pixbuf = loaded ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  std::optional<common::RgbImage> image = pixbuf ? imageFromPixbuf(pixbuf) : std::nullopt;
  g_object_unref(loader); // owns the pixbuf
  return image;
}

std::optional<common::RgbImage> imageFromPixbuf(GdkPixbuf* pixbuf) {
  if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8) return std::nullopt;
  common::RgbImage image;
  image.width = gdk_pixbuf_get_width(pixbuf);
  image.height = gdk_pixbuf_get_height(pixbuf);
  int stride = gdk_pixbuf_get_rowstride(pixbuf);
  int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
  image.pixels.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
  for (int y = 0; y < image.height; ++y) {
    // Rows may be padded, so each start comes from the stride: 5 RGB pixels take 15 bytes, yet the
    // next row may begin at 16. With 4 channels the inner loop steps by 4 and copies 3.
    const guchar* row = pixels + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < image.width; ++x)
      image.pixels.insert(image.pixels.end(), row + x * channels, row + x * channels + 3);
  }
  return image;
}

} // namespace platform
