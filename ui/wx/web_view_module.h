#pragma once
// The web view lives in a module of its own that is loaded only when a page is first shown: the
// browser engine behind it weighs tens of megabytes that most windows never need.

class wxWindow;

namespace ui::wx {

// The module's two entry points.
using CreateWebViewFunction = wxWindow* (*)(wxWindow* parent, const char* utf8Address);
using LoadAddressFunction = void (*)(wxWindow* view, const char* utf8Address);

inline constexpr const char* kWebViewModule = "orvanta_webview";
inline constexpr const char* kCreateWebView = "orvantaCreateWebView";
inline constexpr const char* kLoadAddress = "orvantaLoadAddress";

} // namespace ui::wx
