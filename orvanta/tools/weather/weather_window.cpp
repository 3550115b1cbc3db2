/*
 * Shows the forecast page of a chosen city in a small window. build attaches the handlers, start
 * fills the city list and picks the first page, and later changes in the list navigate to another.
 * The list is shown while the window is active and hidden otherwise, and the window's shape
 * follows. On destruction store writes the selected city and the place, which start reads next
 * time.
 */
#include "orvanta/tools/weather/weather_window.h"

#include "orvanta/tools/info/offline_page.h"
#include "orvanta/tools/weather/weather_window_design.h"

#include <algorithm>

namespace orvanta {

namespace {

ui::HtmlBrowser& forecast(const ui::Window& w) { return w.get<ui::HtmlBrowser>("超文本浏览框1"); }
ui::ComboBox& cityList(const ui::Window& w) { return w.get<ui::ComboBox>("组合框1"); }

// The list item to show at the start: the city of the stored code if the list has it, else the
// stored item, else the first; -1 when the list is empty.
int startingItem(const std::vector<City>& cities, const LastCity& last) {
  // The code comes first because item numbers shift when cities are added or removed: with code
  // 101 and item 4 stored, a list that now has 101 at index 6 gives 6.
  for (size_t i = 0; i < cities.size(); ++i)
    if (std::to_string(cities[i].code) == last.code) return static_cast<int>(i);
  if (last.index >= 0 && last.index < static_cast<int>(cities.size())) return last.index;
  return cities.empty() ? -1 : 0;
}

constexpr const char* kNoCitiesPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>body{margin:0;background:#F4FFF4}"
    "p{margin:0 4px;font:12px/18px 'WenQuanYi Micro Hei',sans-serif;color:red;white-space:nowrap}</style></head>"
    "<body><p>没有可选的城市：请检查程序文件夹里的“天气预报城市.ini”。</p></body></html>";

} // namespace

void WeatherWindow::openWhenOnline() {
  // Only this way in checks the connection; open called directly builds the window regardless.
  if (!network_.isConnected()) {
    toolkit_.dialogs().messageBox("你的电脑没有与互联网正常连接，所以不能获取天气预报数据！", ui::kOk, "温馨提示：");
    return;
  }
  open();
}

void WeatherWindow::open() {
  if (!window_ || window_->isClosing()) window_ = build();
  window_->bringToFront();
}

std::string WeatherWindow::forecastAddress(int code) const {
  return "http://" + host_ + "/small_page/chengshi_" + std::to_string(code) +
         ".html?c0=red&c1=D96C00&bg=F4FFF4&w=500&h=20&text=yes";
}

std::unique_ptr<ui::Window> WeatherWindow::build() {
  auto window = toolkit_.createWindow(weatherWindowDesign());
  ui::Window& w = *window;
  showOfflinePageOnFailure(forecast(w), "天气预报");
  // The handlers take the window as w, because window_ receives it only after build has returned.
  w.on(ui::Event::Created, [this, &w] { start(w); });
  w.on(ui::Event::Activated, [this, &w] { showCityList(w, true); });
  w.on(ui::Event::Deactivated, [this, &w] { showCityList(w, false); });
  w.on(ui::Event::Destroying, [this, &w] { store(w); });
  w.get("标签1").on(ui::Event::DoubleClicked, [&w] { w.close(); });
  cityList(w).on(ui::Event::Changed, [this, &w] {
    ui::ComboBox& list = cityList(w);
    if (list.selection() >= 0) forecast(w).navigate(forecastAddress(list.itemData(list.selection())));
  });
  return window;
}

void WeatherWindow::start(ui::Window& w) {
  showCityList(w, false);
  const std::vector<City> cities = file_.cities();
  ui::ComboBox& list = cityList(w);
  // The line counts from 1, while the item data holds the city code, which the Changed handler and
  // store read back without the cities vector.
  for (size_t i = 0; i < cities.size(); ++i) list.addItem(cityLine(static_cast<int>(i) + 1, cities[i]), cities[i].code);

  const LastCity last = file_.last();
  const int item = startingItem(cities, last);
  list.select(item);
  if (item >= 0)
    forecast(w).navigate(forecastAddress(cities[static_cast<size_t>(item)].code));
  else
    forecast(w).showHtml(kNoCitiesPage);

  // A place stored for another screen would leave the frameless strip out of reach.
  const ui::Rect screen = toolkit_.primaryMonitor();
  const ui::Rect& r = w.rect();
  // The inner max keeps the upper bound from falling below the lower one, as std::clamp requires,
  // when the window is larger than the screen. On a screen from 0 to 1920, a window 500 wide
  // stored at 3000 lands at 1420.
  w.move(std::clamp(last.left, screen.left, std::max(screen.left, screen.left + screen.width - r.width)),
         std::clamp(last.top, screen.top, std::max(screen.top, screen.top + screen.height - r.height)));
}

void WeatherWindow::showCityList(ui::Window& w, bool shown) {
  cityList(w).setVisible(shown);
  w.setShape(weatherWindowShape(shown), kWeatherKeyColour);
}

void WeatherWindow::store(const ui::Window& w) {
  const ui::ComboBox& list = cityList(w);
  std::optional<CityFile::Choice> choice;
  if (list.selection() >= 0) choice = CityFile::Choice{list.selection(), list.itemData(list.selection())};
  // The message is posted because store runs while the window is being destroyed; the task
  // captures this and not w, which may be gone by then.
  if (!file_.store(choice, w.rect().left, w.rect().top))
    toolkit_.post([this] {
      toolkit_.dialogs().messageBox("天气预报的城市和位置没能保存：“天气预报城市.ini”不能写入。", ui::kIconStop, "温馨提示：");
    });
}

} // namespace orvanta
