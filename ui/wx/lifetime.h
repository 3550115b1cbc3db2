#pragma once
// Shared by a window's peers and every handler they bind: false once the window is closed or its
// model destroyed, so that late events never reach a model or peer that is gone.

#include <memory>
#include <wx/event.h>

namespace ui::wx {

using Lifetime = std::shared_ptr<bool>;

// Binds a handler that runs only while the lifetime holds.
template <class Tag, class Handler>
void bindWhileAlive(wxEvtHandler& source, const Tag& type, const Lifetime& lifetime, Handler handler) {
  source.Bind(type, [lifetime, handler](auto& event) {
    if (*lifetime)
      handler(event);
    else
      event.Skip();
  });
}

} // namespace ui::wx
