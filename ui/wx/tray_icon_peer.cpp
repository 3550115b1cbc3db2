/*
 * Connects a tray icon model to wxTaskBarIcon. Tray events become model events carrying the
 * pointer's position, and model updates show, change or remove the icon. While no tray is
 * available, a timer keeps checking and shows the icon once there is one.
 */
#include "ui/wx/tray_icon_peer.h"

#include "ui/wx/image.h"
#include "ui/wx/text.h"

#include <wx/artprov.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace ui::wx {

namespace {

constexpr int kTrayRetryMs = 2000;

EventArgs pointerArgs(MouseButton button) {
  const wxPoint pointer = wxGetMousePosition();
  EventArgs args;
  args.x = pointer.x;
  args.y = pointer.y;
  args.button = button;
  return args;
}

long long doubleClickMs() {
  const int ms = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
  // The metric is -1 where the system does not tell it; 400 ms then serves as the double-click
  // time.
  return ms > 0 ? ms : 400;
}

} // namespace

TrayIconPeer::TrayIconPeer(TrayIcon& model) : model_(model), clicks_(doubleClickMs()) {
  Bind(wxEVT_TASKBAR_LEFT_DOWN, [this](wxTaskBarIconEvent&) {
    const bool isDouble = clicks_.press(wxGetUTCTimeMillis().GetValue());
    model_.raise(isDouble ? Event::DoubleClicked : Event::Clicked, pointerArgs(MouseButton::Left));
  });
  // GTK reports the context-menu request, by the right button or the menu key, as a click.
  Bind(wxEVT_TASKBAR_CLICK,
       [this](wxTaskBarIconEvent&) { model_.raise(Event::RightUp, pointerArgs(MouseButton::Right)); });
  // Only notes the id; popUp hands it to its caller once the menu is gone.
  Bind(wxEVT_MENU, [this](wxCommandEvent& event) { chosen_ = event.GetId(); });
  retry_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
    if (!IsAvailable()) return;
    retry_.Stop();
    showIcon();
  });
  model_.attach(this);
  if (model_.isShown()) showIcon();
}

TrayIconPeer::~TrayIconPeer() {
  model_.attach(nullptr);
  RemoveIcon();
}

void TrayIconPeer::update(Aspect aspect) {
  if (aspect != Aspect::Visible && aspect != Aspect::Icon && aspect != Aspect::Tooltip) return;
  if (model_.isShown()) {
    showIcon();
  } else {
    // Without this, a tray appearing later would bring back an icon the model has hidden.
    retry_.Stop();
    RemoveIcon();
  }
}

void TrayIconPeer::showIcon() {
  wxIcon icon = decodeIcon(model_.icon());
  // An icon that is missing or cannot be decoded is replaced by a stock one, so that SetIcon gets
  // a valid icon.
  if (!icon.IsOk()) icon = wxArtProvider::GetIcon(wxART_INFORMATION, wxART_OTHER, wxSize(16, 16));
  SetIcon(icon, toWx(model_.tooltip()));
  // A timer already running is left alone, since a restart at each update would put the next check
  // off again.
  if (!IsAvailable() && !retry_.IsRunning()) retry_.Start(kTrayRetryMs);
}

int TrayIconPeer::popUp(wxMenu& menu) {
  // Cleared first, so a menu dismissed without a choice gives wxID_NONE and not the id chosen last
  // time.
  chosen_ = wxID_NONE;
  PopupMenu(&menu);
  return chosen_;
}

} // namespace ui::wx
