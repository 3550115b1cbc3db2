#pragma once
// The web view lives in a module of its own that is loaded only when a page is first shown: the
// browser engine behind it weighs tens of megabytes that most windows never need.

#include <functional>
#include <string>

class wxWindow;

namespace ui::wx {

// What the peer needs of a web view, made by the module.
class WebPage {
public:
  virtual ~WebPage() = default;
  // The view's window, a child of the parent it was made in (and destroyed with it).
  virtual wxWindow* window() = 0;
  virtual void load(const std::string& address) = 0;
  // Shows the HTML text; it raises no events.
  virtual void showHtml(const std::string& html) = 0;
  virtual void goBack() = 0;
  virtual void goForward() = 0;
  virtual bool canGoBack() = 0;
  virtual bool canGoForward() = 0;
};

// What the view reports of the pages the user or the program loads.
struct WebPageEvents {
  std::function<void(const std::string& address)> loaded;
  std::function<void()> failed;
};

// The module's entry point: the caller owns the page.
using CreateWebPageFunction = WebPage* (*)(wxWindow* parent, const std::string& address, WebPageEvents events);

inline constexpr const char* kWebViewModule = "orvanta_webview";
inline constexpr const char* kCreateWebPage = "orvantaCreateWebPage";

} // namespace ui::wx
