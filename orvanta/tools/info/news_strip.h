#pragma once
// The news ticker at the foot of the main window, switched on and off by its check item: the
// window grows to show the strip and shrinks back when it goes, and a hidden strip loads nothing.

#include "orvanta/tools/info/web_hosts.h"
#include "ui/window.h"

#include <string>

namespace orvanta {

class NewsStrip {
public:
  // heightWithout: the window's height while the strip is off.
  NewsStrip(ui::Window& window, ui::HtmlBrowser& strip, ui::MenuItem& item, const WebHosts& hosts, int heightWithout);

  void toggle();

private:
  ui::Window& window_;
  ui::HtmlBrowser& strip_;
  ui::MenuItem& item_;
  std::string address_;
  int heightWithout_;
};

} // namespace orvanta
