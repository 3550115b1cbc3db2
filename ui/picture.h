#pragma once
// A picture handed to the toolkit once and then drawn by its handle: a surface repainted on every
// mouse move (a frozen full screen under a selection frame) must not decode or copy its pixels
// each time. The back end keeps the picture in the form it draws fastest.

#include <memory>

namespace ui {

class Picture {
public:
  Picture(int width, int height) : width_(width), height_(height) {}
  virtual ~Picture() = default;
  int width() const { return width_; }
  int height() const { return height_; }

private:
  int width_;
  int height_;
};

using PictureHandle = std::shared_ptr<const Picture>;

} // namespace ui
