// The module that holds the web view; see web_view_module.h.
#include "ui/wx/web_view_module.h"

#include <wx/webview.h>

extern "C" {

__attribute__((visibility("default"))) wxWindow* orvantaCreateWebView(wxWindow* parent, const char* utf8Address) {
  return wxWebView::New(parent, wxID_ANY, wxString::FromUTF8(utf8Address));
}

__attribute__((visibility("default"))) void orvantaLoadAddress(wxWindow* view, const char* utf8Address) {
  static_cast<wxWebView*>(view)->LoadURL(wxString::FromUTF8(utf8Address));
}

} // extern "C"
