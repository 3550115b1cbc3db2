#pragma once
// The toolkit on wxWidgets (GTK 3). wx must be started first (see application.h).
//
// Windows are built hidden; one whose design is visible shows, raising Created first, when the
// event loop next runs. Closing the last open window ends run() with exit code 0.

#include "ui/toolkit.h"
#include "ui/wx/wx_dialogs.h"

#include <memory>
#include <optional>
#include <wx/evtloop.h>

namespace ui::wx {

class TrayIconPeer;
class WindowPeer;

class WxToolkit : public Toolkit {
public:
  WxToolkit();
  ~WxToolkit() override;

  std::unique_ptr<Window> createWindow(const WindowDesign& design) override;
  void runModal(Window& window) override;
  TrayIcon& trayIcon() override { return trayIcon_; }
  void popUpMenu(MenuItem& menu) override;
  WxDialogs& dialogs() override { return dialogs_; }
  void post(std::function<void()> task) override;
  int run() override;
  void quit(int exitCode) override;

  // The wx side of a window built here and not yet closed; nullptr otherwise.
  static WindowPeer* peerOf(const Window& window);
  TrayIconPeer& trayIconPeer() { return *trayPeer_; }
  int openWindows() const { return openWindows_; }

private:
  void windowClosed();

  TrayIcon trayIcon_;
  std::unique_ptr<TrayIconPeer> trayPeer_;
  WxDialogs dialogs_;
  int openWindows_ = 0;
  std::optional<int> exitCode_;
  wxGUIEventLoop* mainLoop_ = nullptr;
};

} // namespace ui::wx
