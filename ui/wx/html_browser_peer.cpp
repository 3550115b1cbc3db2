// The embedded browser. A web view starts a browser engine process, so it is made only when the
// control first shows with an address, or is sent to one; its module is loaded at that moment.

#include "ui/wx/control_peer.h"
#include "ui/wx/web_view_module.h"

#include <memory>
#include <wx/dynload.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>

namespace ui::wx {

namespace {

// The module sits beside the program (or, for tests and benchmarks, in the build's program
// folder next to theirs). Loaded once per process and kept.
wxPluginLibrary* webViewModule() {
  static wxPluginLibrary* module = [] {
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    wxLogNull quiet; // a missing module only means no web pages
    for (const wxString& folder : {exe.GetPath(), exe.GetPath() + "/../bin"}) {
      wxString file = folder + "/" + kWebViewModule + ".so";
      if (!wxFileName::FileExists(file)) continue;
      if (auto* library = wxPluginManager::LoadLibrary(file, wxDL_DEFAULT | wxDL_VERBATIM)) return library;
    }
    return static_cast<wxPluginLibrary*>(nullptr);
  }();
  return module;
}

class HtmlBrowserPeer : public ControlPeer {
public:
  HtmlBrowserPeer(HtmlBrowser& browser, wxPanel* holder, Lifetime lifetime)
      : ControlPeer(browser, holder), browser_(browser), holder_(holder), lifetime_(std::move(lifetime)) {
    showPage();
  }

  void update(Aspect aspect) override {
    switch (aspect) {
    case Aspect::Link: showPage(true); break;
    case Aspect::Text:
      if (makePage()) page_->showHtml(browser_.html());
      break;
    case Aspect::Back:
      if (page_) page_->goBack();
      break;
    case Aspect::Forward:
      if (page_) page_->goForward();
      break;
    case Aspect::Caption: break;
    default: ControlPeer::update(aspect);
    }
    if (aspect == Aspect::Visible) showPage();
  }

private:
  void showPage(bool navigated = false) {
    if (browser_.address().empty()) {
      if (page_ && navigated) page_->showHtml(""); // the page shown so far stops
      return;
    }
    if (!page_ && !browser_.isVisible() && !navigated) return;
    const bool made = !page_;
    if (!makePage()) return;
    if (navigated && !made) page_->load(browser_.address());
  }

  // Makes the web view at the model's address; false when there is no web view module.
  bool makePage() {
    if (page_) return true;
    wxPluginLibrary* module = webViewModule();
    auto create = module ? reinterpret_cast<CreateWebPageFunction>(module->GetSymbol(kCreateWebPage)) : nullptr;
    if (!create) return false;
    WebPageEvents events;
    events.loaded = [this, alive = lifetime_](const std::string& address) {
      if (*alive && page_) browser_.pageLoaded(address, page_->canGoBack(), page_->canGoForward());
    };
    events.failed = [this, alive = lifetime_] {
      if (*alive) browser_.pageFailed();
    };
    page_.reset(create(holder_, browser_.address(), std::move(events)));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(page_->window(), 1, wxEXPAND);
    holder_->SetSizer(sizer);
    holder_->Layout();
    return true;
  }

  HtmlBrowser& browser_;
  wxPanel* holder_;
  Lifetime lifetime_;
  std::unique_ptr<WebPage> page_;
};

} // namespace

std::unique_ptr<ControlPeer> makeHtmlBrowserPeer(HtmlBrowser& browser, wxWindow* parent, const Lifetime& lifetime) {
  auto* holder = new wxPanel(parent, wxID_ANY, designedPosition(browser), designedSize(browser));
  applyCommonState(browser, *holder);
  return std::make_unique<HtmlBrowserPeer>(browser, holder, lifetime);
}

} // namespace ui::wx
