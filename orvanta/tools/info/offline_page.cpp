/*
 * Builds the page shown in place of one that failed to load, and hooks it to a browser's failure
 * event. The page is made at the moment of failure, from the browser's address and position at
 * that time. A low browser gets a single line, a taller one a heading and advice; both carry a
 * retry link.
 */
#include "orvanta/tools/info/offline_page.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr int kOneLineHeight = 40; // a browser no higher than this is a strip

// The single quote is left as it is, so the result fits element text and double-quoted attributes
// only.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
    }
  }
  return out;
}

} // namespace

std::string offlinePage(std::string_view service, std::string_view address, const ui::Rect& browserRect) {
  const std::string name = escaped(service);
  const std::string retry = "<a href=\"" + escaped(address) + "\">重试</a>";
  std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>无法连接</title><style>"
                     "body{margin:0;font-family:'WenQuanYi Micro Hei',sans-serif;color:#333;background:#F4F8FC}"
                     "a{color:#0645AD}";
  if (browserRect.height <= kOneLineHeight) {
    page += "p{margin:0 4px;font-size:12px;line-height:18px;white-space:nowrap;overflow:hidden}</style></head><body>"
            "<p>暂时无法连接“" + name + "”服务，请检查网络。 " + retry + "</p>";
  } else {
    // With the browser at left -8 and top -82, the padding becomes 8 + 24 = 32 and 82 + 24 = 106;
    // at zero or more it is 24.
    const int left = std::max(0, -browserRect.left) + 24;
    const int top = std::max(0, -browserRect.top) + 24;
    page += "div{padding:" + std::to_string(top) + "px 24px 0 " + std::to_string(left) +
            "px}h1{font-size:18px}p{font-size:14px}</style></head><body><div>"
            "<h1>暂时无法连接“" + name + "”服务</h1>"
            "<p>这个服务的网站现在没有回应。请检查电脑是否已连上互联网，稍后再试。</p>"
            "<p>" + retry + "</p></div>";
  }
  return page + "</body></html>";
}

void showOfflinePageOnFailure(ui::HtmlBrowser& browser, std::string service) {
  // The name is kept by value because the handler outlives this call.
  browser.on(ui::Event::LoadFailed, [&browser, service = std::move(service)] {
    browser.showHtml(offlinePage(service, browser.address(), browser.rect()));
  });
}

} // namespace orvanta
