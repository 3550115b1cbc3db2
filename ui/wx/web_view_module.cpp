// The module that holds the web view; see web_view_module.h.
#include "ui/wx/web_view_module.h"

#include <cstring>
#include <glib-object.h>
#include <string_view>
#include <utility>
#include <wx/timer.h>
#include <wx/webview.h>
#include <wx/weakref.h>

namespace ui::wx {

namespace {

// What the program's own pages are loaded as: the engine reports them by this address.
constexpr const char* kOwnPageAddress = "about:blank";
// A page that has not loaded by then counts as failed: a server that takes the request and never
// answers would leave the page blank for good.
constexpr int kLoadTimeLimitMs = 15000;

class WxWebPage : public WebPage {
public:
  WxWebPage(wxWindow* parent, const std::string& address, WebPageEvents events)
      : view_(wxWebView::New(parent, wxID_ANY, wxString::FromUTF8(address))), events_(std::move(events)) {
    view_->Bind(wxEVT_WEBVIEW_NAVIGATING, &WxWebPage::onNavigating, this);
    view_->Bind(wxEVT_WEBVIEW_LOADED, &WxWebPage::onLoaded, this);
    // Failures come from the engine itself: wx reports a cancelled load as any other error.
    failedHandler_ = g_signal_connect(view_->GetNativeBackend(), "load-failed", G_CALLBACK(&WxWebPage::loadFailed), this);
    timeLimit_.Bind(wxEVT_TIMER, &WxWebPage::onTimeLimit, this);
  }
  // The view may outlive the page: wx destroys it with its window, maybe later.
  ~WxWebPage() override {
    if (!view_) return;
    view_->Unbind(wxEVT_WEBVIEW_NAVIGATING, &WxWebPage::onNavigating, this);
    view_->Unbind(wxEVT_WEBVIEW_LOADED, &WxWebPage::onLoaded, this);
    g_signal_handler_disconnect(view_->GetNativeBackend(), failedHandler_);
  }

  wxWindow* window() override { return view_; }
  void load(const std::string& address) override {
    showing_ = Showing::Awaited;
    view_->LoadURL(wxString::FromUTF8(address));
  }
  void showHtml(const std::string& html) override {
    showing_ = Showing::OwnPage;
    view_->SetPage(wxString::FromUTF8(html), kOwnPageAddress);
  }
  void goBack() override {
    showing_ = Showing::Awaited;
    view_->GoBack();
  }
  void goForward() override {
    showing_ = Showing::Awaited;
    view_->GoForward();
  }
  bool canGoBack() override { return view_->CanGoBack(); }
  bool canGoForward() override { return view_->CanGoForward(); }

private:
  // What the latest load shows. The engine ends every load with a "loaded" report, also a
  // failed or a stopped one, and may report the end of a stopped load only once the next has
  // been asked for: a report is passed on only once the engine began the load of a web page.
  enum class Showing { Awaited, Page, OwnPage, Failure };

  // Every load the engine begins: the program's, or a link the user followed (a retry).
  void onNavigating(wxWebViewEvent& event) {
    event.Skip();
    showing_ = event.GetURL() == kOwnPageAddress ? Showing::OwnPage : Showing::Page;
    if (showing_ == Showing::Page)
      timeLimit_.StartOnce(kLoadTimeLimitMs);
    else
      timeLimit_.Stop();
  }
  void onLoaded(wxWebViewEvent& event) {
    event.Skip();
    const std::string address = event.GetURL().utf8_string();
    if (showing_ != Showing::Page || address == kOwnPageAddress) return;
    timeLimit_.Stop();
    events_.loaded(address);
  }
  void onTimeLimit(wxTimerEvent&) {
    if (showing_ != Showing::Page || !view_) return;
    showing_ = Showing::Failure;
    view_->Stop();
    events_.failed();
  }

  // Returns true: the program shows a page of its own instead of the engine's error page.
  static gboolean loadFailed(GObject*, int, const char* address, const GError* error, gpointer self) {
    auto* page = static_cast<WxWebPage*>(self);
    // A load stopped for the next one (the user clicked on, the program showed its own page) is
    // no failure, nor is the end of the program's own page.
    const std::string_view domain = g_quark_to_string(error->domain);
    constexpr int kCancelled = 302;   // WEBKIT_NETWORK_ERROR_CANCELLED
    constexpr int kInterrupted = 102; // WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE
    const bool stopped = (domain == "WebKitNetworkError" && error->code == kCancelled) ||
                         (domain == "WebKitPolicyError" && error->code == kInterrupted);
    if (stopped || std::strcmp(address, kOwnPageAddress) == 0) return TRUE;
    page->showing_ = Showing::Failure;
    page->timeLimit_.Stop();
    page->events_.failed();
    return TRUE;
  }

  wxWeakRef<wxWebView> view_;
  WebPageEvents events_;
  gulong failedHandler_ = 0;
  wxTimer timeLimit_;
  Showing showing_ = Showing::Awaited;
};

} // namespace

} // namespace ui::wx

extern "C" __attribute__((visibility("default"))) ui::wx::WebPage*
orvantaCreateWebPage(wxWindow* parent, const std::string& address, ui::wx::WebPageEvents events) {
  return new ui::wx::WxWebPage(parent, address, std::move(events));
}
