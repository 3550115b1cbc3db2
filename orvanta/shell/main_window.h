#pragma once
// Orvanta's main window: the start sequence, the window's own commands (keep on top, hide and
// show, quit, skins, the volume slider, the command list switch) and the tray icon.

#include "orvanta/voice/program_state.h"
#include "orvanta/settings/settings_file.h"
#include "orvanta/tools/info/engine_download_window.h"
#include "platform/services.h"
#include "ui/toolkit.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace orvanta {

class MainWindow {
public:
  MainWindow(ui::Toolkit& toolkit, ProgramState& state, const platform::Services& services,
             std::filesystem::path programFolder);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // What the start sequence runs last when the auto-control option is on.
  void setAutoControl(std::function<void()> startControl) { startControl_ = std::move(startControl); }

  // The start sequence, then the window shows. False when another copy already runs: the
  // user has been told and the program must end at once.
  bool start(const std::string& ownExecutable);

  ui::Window& window() { return *window_; }
  ui::TrayIcon& tray() { return toolkit_.trayIcon(); }
  EngineDownloadWindow& engineDownloadWindow() { return engineDownload_; }
  const SettingsFile& settings() const { return settings_; }

  void toggleOnTop();
  void toggleVisibility();
  void quit();
  void nextSkin();
  // Moves the volume slider by a tenth of its range (up or down) and applies it.
  void stepVolume(bool up);
  void applyVolumeSlider();
  void setCommandListShown(bool shown);

  static std::string_view idleIcon();
  static std::string_view activeIcon();

private:
  void bindEvents();
  void showSkin(int number);
  void chooseVoice();

  ui::Toolkit& toolkit_;
  ProgramState& state_;
  platform::Services services_;
  std::filesystem::path programFolder_;
  SettingsFile settings_;
  std::unique_ptr<ui::Window> window_;
  EngineDownloadWindow engineDownload_;
  std::function<void()> startControl_;
  int skinCounter_ = 0;
};

} // namespace orvanta
