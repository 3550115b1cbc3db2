// The module that holds the web view; see web_view_module.h.
#include "ui/wx/web_view_module.h"

#include <utility>
#include <wx/webview.h>
#include <wx/weakref.h>

namespace ui::wx {

namespace {

class WxWebPage : public WebPage {
public:
  WxWebPage(wxWindow* parent, const std::string& address, WebPageEvents events)
      : view_(wxWebView::New(parent, wxID_ANY, wxString::FromUTF8(address))), events_(std::move(events)) {
    view_->Bind(wxEVT_WEBVIEW_LOADED, &WxWebPage::onLoaded, this);
    view_->Bind(wxEVT_WEBVIEW_ERROR, &WxWebPage::onError, this);
  }
  // The view may outlive the page: wx destroys it with its window, maybe later.
  ~WxWebPage() override {
    if (!view_) return;
    view_->Unbind(wxEVT_WEBVIEW_LOADED, &WxWebPage::onLoaded, this);
    view_->Unbind(wxEVT_WEBVIEW_ERROR, &WxWebPage::onError, this);
  }

  wxWindow* window() override { return view_; }
  void load(const std::string& address) override {
    quiet_ = false;
    view_->LoadURL(wxString::FromUTF8(address));
  }
  void showHtml(const std::string& html) override {
    quiet_ = true;
    view_->SetPage(wxString::FromUTF8(html), "about:blank");
  }
  void goBack() override { view_->GoBack(); }
  void goForward() override { view_->GoForward(); }
  bool canGoBack() override { return view_->CanGoBack(); }
  bool canGoForward() override { return view_->CanGoForward(); }

private:
  // The engine ends every load, also a failed one, with its "loaded" report.
  void onLoaded(wxWebViewEvent& event) {
    event.Skip();
    if (!std::exchange(quiet_, false)) events_.loaded(event.GetURL().utf8_string());
  }
  void onError(wxWebViewEvent& event) {
    event.Skip();
    // A load stopped for the next one (the user clicked on) is no failure.
    if (quiet_ || event.GetInt() == wxWEBVIEW_NAV_ERR_USER_CANCELLED) return;
    quiet_ = true;
    events_.failed();
  }

  wxWeakRef<wxWebView> view_;
  WebPageEvents events_;
  bool quiet_ = false; // the next "loaded" is of the program's own page, or ends a failed load
};

} // namespace

} // namespace ui::wx

extern "C" __attribute__((visibility("default"))) ui::wx::WebPage*
orvantaCreateWebPage(wxWindow* parent, const std::string& address, ui::wx::WebPageEvents events) {
  return new ui::wx::WxWebPage(parent, address, std::move(events));
}
