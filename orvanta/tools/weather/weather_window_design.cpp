/*
 * Lays out the weather strip and paints the mask that cuts its window down to the controls; both
 * work from the same rectangles, so a control moved here moves in the outline too.
 */
#include "orvanta/tools/weather/weather_window_design.h"

namespace orvanta {

namespace {

constexpr ui::Rect kWindow{50, 50, 640, 48};
constexpr ui::Rect kBrowser{0, 0, 536, 25};
constexpr ui::Rect kCloseMark{512, 0, 25, 25};
constexpr ui::Rect kCityList{536, 1, 100, 25};

// Left and top edges count, right and bottom do not: kBrowser holds x 0 to 535, and column 536 is
// the first of kCityList.
bool inside(const ui::Rect& r, int x, int y) {
  return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

} // namespace

ui::WindowDesign weatherWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("weather window", "天气预报", kWindow, ui::Border::None);
  w.controls = {
      {.kind = ControlKind::HtmlBrowser, .name = "超文本浏览框1", .rect = kBrowser},
      {.kind = ControlKind::Label, .name = "标签1", .caption = "×", .rect = kCloseMark},
      {.kind = ControlKind::ComboBox, .name = "组合框1", .rect = kCityList, .visible = false},
  };
  return w;
}

std::string weatherWindowShape(bool withCityList) {
  const std::string key = {'\xB1', '\xD5', '\xF4'}; // kWeatherKeyColour as red, green, blue
  // The list form keeps three zero bytes; a string literal would end at the first of them.
  const std::string shown = {'\0', '\0', '\0'};
  // Binary PPM: a text header, then three bytes a pixel, row by row from the top, so 640 x 48
  // needs 92160 bytes.
  std::string picture = "P6\n" + std::to_string(kWindow.width) + " " + std::to_string(kWindow.height) + "\n255\n";
  for (int y = 0; y < kWindow.height; ++y)
    for (int x = 0; x < kWindow.width; ++x)
      picture += inside(kBrowser, x, y) || inside(kCloseMark, x, y) || (withCityList && inside(kCityList, x, y)) ? shown : key;
  return picture;
}

} // namespace orvanta
