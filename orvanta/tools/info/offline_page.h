#pragma once
// What an embedded page shows when its service cannot be reached: our own page in Chinese that
// says so and offers to try again, in place of a blank page or the browser engine's error page.
// Every web window and the news strip use it.

#include "ui/controls.h"

#include <string>
#include <string_view>

namespace orvanta {

// From now on, a page of the service that fails to load gives way to the offline page. Its
// retry link leads to the address that failed.
void showOfflinePageOnFailure(ui::HtmlBrowser& browser, std::string service);

// The offline page for a browser placed at browserRect: a browser partly outside its window
// (negative offsets) gets its text moved into the part that shows; a strip a line high gets
// one line.
std::string offlinePage(std::string_view service, std::string_view address, const ui::Rect& browserRect);

} // namespace orvanta
