#pragma once
// Orvanta's main window: the start sequence, the window's own commands (keep on top, hide and
// show, quit, skins, the volume slider, the command list switch), the tray icon, and the typed
// view of its controls that the voice loop uses. Only this window's files know its controls by
// name.

#include "orvanta/settings/settings_file.h"
#include "orvanta/tools/info/engine_download_window.h"
#include "orvanta/tools/info/news_strip.h"
#include "orvanta/tools/info/web_hosts.h"
#include "orvanta/tools/recording/recording.h"
#include "orvanta/voice/main_view.h"
#include "orvanta/voice/program_state.h"
#include "orvanta/voice/window_commands.h"
#include "platform/services.h"
#include "ui/toolkit.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace orvanta {

class MainWindow : public MainView, public WindowCommands, public RecordingView {
public:
  MainWindow(ui::Toolkit& toolkit, ProgramState& state, const platform::Services& services,
             std::filesystem::path programFolder, const WebHosts& hosts = {});
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // What the start sequence runs last when the auto-control option is on.
  void setAutoControl(std::function<void()> startControl) { startControl_ = std::move(startControl); }

  // The start sequence, then the window shows. False when another copy already runs: the
  // user has been told and the program must end at once.
  bool start();

  ui::Window& window() { return *window_; }
  ui::TrayIcon& tray() { return toolkit_.trayIcon(); }
  EngineDownloadWindow& engineDownloadWindow() { return engineDownload_; }
  const SettingsFile& settings() const { return settings_; }
  const std::string& logText() const;
  // Shows the news strip at the foot of the window, or takes it away.
  void toggleNewsStrip();

  // WindowCommands
  void setCommandListShown(bool shown) override;
  void toggleVisibility() override;
  void toggleOnTop() override;
  void quit() override;
  void nextSkin() override;
  void stepVolume(bool up) override;
  void activateHiddenLink() override;
  void applyVolumeSlider();

  // RecordingView
  void showRecording(bool running) override;

  // MainView
  void on(MainControl control, std::function<void()> handler) override;
  Mode mode() const override;
  void setMode(Mode mode) override;
  bool isChinese() const override;
  bool chatRelayOn() const override;
  bool digitDictationOn() const override;
  void setDigitDictationOn(bool on) override;
  std::string stateText() const override;
  void setStateText(const std::string& text) override;
  void enableControlCommands(bool start, bool pause, bool resume, bool stop) override;
  bool canStartControl() const override;
  void appendLog(const std::string& line) override;
  bool logHasFocus() const override;
  CommandListBox& commandList() override;
  const std::vector<std::string>& commandLines() const override;
  void selectCommandLine(int line) override;
  void setChatDetectionInterval(int milliseconds) override;

  static std::string_view idleIcon();
  static std::string_view activeIcon();

private:
  struct Controls;

  void bindEvents();
  void showSkin(int number);
  void chooseVoice();

  ui::Toolkit& toolkit_;
  ProgramState& state_;
  platform::Services services_;
  std::filesystem::path programFolder_;
  SettingsFile settings_;
  std::unique_ptr<ui::Window> window_;
  std::unique_ptr<Controls> controls_;
  NewsStrip news_;
  EngineDownloadWindow engineDownload_;
  std::function<void()> startControl_;
  int skinCounter_ = 0;
};

} // namespace orvanta
