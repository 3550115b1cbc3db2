#pragma once
// The toolkit on wxWidgets (GTK 3). wx must be started first (see application.h).
//
// Windows are built hidden; one whose design is visible shows, raising Created first, when the
// event loop next runs. Closing the last open window ends run() with exit code 0. Posted work
// waits while a modal window, message box or file dialog is open (ui/posted_tasks.h).

#include "ui/posted_tasks.h"
#include "ui/toolkit.h"
#include "ui/wx/image.h"
#include "ui/wx/wx_dialogs.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include <wx/evtloop.h>
#include <wx/menu.h>

namespace ui::wx {

class TrayIconPeer;
class WindowPeer;

class WxToolkit : public Toolkit {
public:
  WxToolkit();
  // The program ends: the windows still open close.
  ~WxToolkit() override;

  std::unique_ptr<Window> createWindow(const WindowDesign& design) override;
  void runModal(Window& window, Window* owner = nullptr) override;
  Rect primaryMonitor() override;
  TrayIcon& trayIcon() override { return trayIcon_; }
  bool hasTray() override;
  void popUpMenu(MenuItem& menu, Window* over = nullptr) override;
  // How a pop-up menu is run: by default the user chooses from it at the pointer (over the
  // window, or from the tray icon). Returns the chosen item's id, or wxID_NONE. Tests replace it.
  using PopUpRunner = std::function<int(wxMenu& menu, wxWindow* over)>;
  void setPopUpRunner(PopUpRunner runner) { popUpRunner_ = std::move(runner); }
  WxDialogs& dialogs() override { return dialogs_; }
  PictureHandle makePicture(const common::RgbImage& pixels) override { return std::make_shared<WxPicture>(pixels); }
  void post(std::function<void()> task) override { tasks_.post(std::move(task)); }
  void postTo(Window& window, std::function<void()> task) override { tasks_.post(std::move(task), &window); }
  void postAfter(int milliseconds, std::function<void()> task) override;
  int run() override;
  void quit(int exitCode) override;

  // The wx side of a window built here and not yet closed; nullptr otherwise.
  static WindowPeer* peerOf(const Window& window);
  TrayIconPeer& trayIconPeer() { return *trayPeer_; }
  int openWindows() const { return static_cast<int>(open_.size()); }
  // The open window with this design name; nullptr when there is none.
  Window* findWindow(std::string_view name) const;

private:
  void windowClosed(Window& window);
  void closeAll();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // for work queued with wx
  PostedTasks tasks_;
  TrayIcon trayIcon_;
  std::unique_ptr<TrayIconPeer> trayPeer_;
  WxDialogs dialogs_;
  std::vector<Window*> open_; // in the order they were built
  std::optional<int> exitCode_;
  wxGUIEventLoop* mainLoop_ = nullptr;
  PopUpRunner popUpRunner_;
};

} // namespace ui::wx
