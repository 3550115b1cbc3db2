#pragma once
// The tray icon's wx side. A click raises Clicked, two within the double-click time raise
// DoubleClicked, and the context-menu request (right button, menu key) raises RightUp with the
// pointer's screen position. Without a tray host nothing shows and nothing fails; when a host
// appears later the icon is put there.

#include "ui/tray_icon.h"
#include "ui/wx/double_click.h"

#include <wx/taskbar.h>
#include <wx/timer.h>

namespace ui::wx {

class TrayIconPeer : public wxTaskBarIcon, public Peer {
public:
  explicit TrayIconPeer(TrayIcon& model);
  ~TrayIconPeer() override;

  void update(Aspect aspect) override;

  // Pops the menu up at the pointer; returns the id chosen, or wxID_NONE.
  int popUp(wxMenu& menu);

  // Whether the icon waits for a tray host to appear.
  bool isWaitingForTray() const { return retry_.IsRunning(); }

private:
  void showIcon();

  TrayIcon& model_;
  DoubleClickDetector clicks_;
  wxTimer retry_;
  int chosen_ = wxID_NONE;
};

} // namespace ui::wx
