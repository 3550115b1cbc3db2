/*
 * Switches the news ticker on and off and fits the main window's height to it. The menu item's
 * check mark is the one record of the state, so toggle() flips it and then makes strip and window
 * match. The page address is fixed at construction.
 */
#include "orvanta/tools/info/news_strip.h"

#include "orvanta/tools/info/offline_page.h"

namespace orvanta {

namespace {

constexpr int kHeightWith = 368;

} // namespace

NewsStrip::NewsStrip(ui::Window& window, ui::HtmlBrowser& strip, ui::MenuItem& item, const WebHosts& hosts,
                     int heightWithout)
    : window_(window), strip_(strip), item_(item), address_("http://" + hosts.news + "/iframe/o/allnews/input/index.htm"),
      heightWithout_(heightWithout) {
  showOfflinePageOnFailure(strip_, "在线新闻");
}

void NewsStrip::toggle() {
  const bool on = !item_.isChecked();
  item_.setChecked(on);
  if (on) {
    strip_.setVisible(true);
    window_.resize(window_.rect().width, kHeightWith);
    strip_.navigate(address_);
  } else {
    // The page is dropped before the strip is hidden, so that it does not go on loading out of
    // sight.
    strip_.navigate("");
    strip_.setVisible(false);
    window_.resize(window_.rect().width, heightWithout_);
  }
}

} // namespace orvanta
