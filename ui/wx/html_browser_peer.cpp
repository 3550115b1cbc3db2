// The embedded browser. A web view starts a browser engine process, so it is made only when the
// control first shows with an address, or is sent to one; its module is loaded at that moment.

#include "ui/wx/control_peer.h"
#include "ui/wx/web_view_module.h"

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
    wxPluginLibrary* module = webViewModule();
    if (!module) return;
    if (!view_) {
      auto create = reinterpret_cast<CreateWebViewFunction>(module->GetSymbol(kCreateWebView));
      if (!create) return;
      view_ = create(holder_, browser_.address().c_str());
      auto* sizer = new wxBoxSizer(wxVERTICAL);
      sizer->Add(view_, 1, wxEXPAND);
      holder_->SetSizer(sizer);
      holder_->Layout();
    } else if (navigated) {
      if (auto load = reinterpret_cast<LoadAddressFunction>(module->GetSymbol(kLoadAddress)))
        load(view_, browser_.address().c_str());
    }
  }

  HtmlBrowser& browser_;
  wxPanel* holder_;
  wxWindow* view_ = nullptr;
};

} // namespace

std::unique_ptr<ControlPeer> makeHtmlBrowserPeer(HtmlBrowser& browser, wxWindow* parent) {
  auto* holder = new wxPanel(parent, wxID_ANY, designedPosition(browser), designedSize(browser));
  applyCommonState(browser, *holder);
  return std::make_unique<HtmlBrowserPeer>(browser, holder);
}

} // namespace ui::wx
