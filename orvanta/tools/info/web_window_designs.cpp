/*
 * Describes the windows that frame outside pages. webWindow() makes the common part, a fixed
 * window with one browser at its start page, and the functions after it supply sizes, offsets and
 * addresses built from the given hosts. The history window also gets buttons, listed by name so
 * that the window code can find them.
 */
#include "orvanta/tools/info/web_window_designs.h"

namespace orvanta {

namespace {

using ui::ControlKind;

WebWindowDesign webWindow(const char* name, const char* caption, int width, int height, ui::Rect browser,
                          std::string startPage) {
  WebWindowDesign d;
  d.window = ui::hiddenWindowDesign(name, caption, {50, 50, width, height}, ui::Border::Fixed);
  d.window.controls.push_back(
      {.kind = ControlKind::HtmlBrowser, .name = "超文本浏览框1", .rect = browser, .link = std::move(startPage)});
  // The caption serves twice, as the window's title and as the service name on the offline page.
  d.service = caption;
  return d;
}

} // namespace

WebWindowDesign dictionaryWindowDesign(const WebHosts& hosts) {
  // The browser starts 82 above the window, which hides that much of the page, and reaches down to
  // 613 - 82 = 531, past the window's 448.
  return webWindow("dictionary window", "在线词典", 833, 448, {-8, -82, 848, 613}, "http://" + hosts.dictionary + "/");
}

WebWindowDesign translationWindowDesign(const WebHosts& hosts) {
  return webWindow("translation window", "英汉互译", 604, 520, {-3, -2, 632, 498},
                   "http://" + hosts.translation + "/dict/index.htm");
}

WebWindowDesign historyWindowDesign(const WebHosts& hosts) {
  WebWindowDesign d = webWindow("history window", "回顾今日", 818, 781, {-8, -88, 816, 850},
                                "http://" + hosts.history + "/scripts/flex/TodayOnHistory/");
  // One pair at each end of the window, over the right edge of the page.
  auto button = [&](const char* name, const char* caption, int top) {
    d.window.controls.push_back({.kind = ControlKind::Button, .name = name, .caption = caption, .rect = {705, top, 70, 30}});
  };
  button("按钮1", "前  进", 40);
  button("按钮2", "后  退", 79);
  button("按钮3", "前  进", 656);
  button("按钮4", "后  退", 695);
  // These names must match the buttons added above.
  d.forwardButtons = {"按钮1", "按钮3"};
  d.backButtons = {"按钮2", "按钮4"};
  return d;
}

} // namespace orvanta
