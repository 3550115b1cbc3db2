#pragma once
// The windows that frame a page of an outside service: the online dictionary, the English-Chinese
// translation and this day in history. Each browser lies partly outside its window, so that the
// top and left edge of the service's page are not shown.

#include "orvanta/tools/info/web_hosts.h"
#include "ui/design.h"

#include <string>
#include <vector>

namespace orvanta {

struct WebWindowDesign {
  ui::WindowDesign window; // its browser is 超文本浏览框1, at the start page
  std::string service;     // the name the offline page gives the service
  std::vector<std::string> forwardButtons;
  std::vector<std::string> backButtons;
};

WebWindowDesign dictionaryWindowDesign(const WebHosts& hosts);
WebWindowDesign translationWindowDesign(const WebHosts& hosts);
WebWindowDesign historyWindowDesign(const WebHosts& hosts);

} // namespace orvanta
