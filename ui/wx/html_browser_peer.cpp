// The embedded browser. A web view starts a browser engine process, so it is made only when the
// control first shows with an address, or is sent to one.

#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/webview.h>

namespace ui::wx {

namespace {

class HtmlBrowserPeer : public ControlPeer {
public:
  HtmlBrowserPeer(HtmlBrowser& browser, wxPanel* holder)
      : ControlPeer(browser, holder), browser_(browser), holder_(holder) {
    showPage();
  }

  void update(Aspect aspect) override {
    if (aspect == Aspect::Link)
      showPage(true);
    else if (aspect != Aspect::Caption)
      ControlPeer::update(aspect);
    if (aspect == Aspect::Visible) showPage();
  }

private:
  void showPage(bool navigated = false) {
    if (browser_.address().empty() || (!view_ && !browser_.isVisible() && !navigated)) return;
    if (!view_) {
      view_ = wxWebView::New(holder_, wxID_ANY, toWx(browser_.address()));
      auto* sizer = new wxBoxSizer(wxVERTICAL);
      sizer->Add(view_, 1, wxEXPAND);
      holder_->SetSizer(sizer);
      holder_->Layout();
    } else if (navigated) {
      view_->LoadURL(toWx(browser_.address()));
    }
  }

  HtmlBrowser& browser_;
  wxPanel* holder_;
  wxWebView* view_ = nullptr;
};

} // namespace

std::unique_ptr<ControlPeer> makeHtmlBrowserPeer(HtmlBrowser& browser, wxWindow* parent) {
  auto* holder = new wxPanel(parent, wxID_ANY, designedPosition(browser), designedSize(browser));
  applyCommonState(browser, *holder);
  return std::make_unique<HtmlBrowserPeer>(browser, holder);
}

} // namespace ui::wx
