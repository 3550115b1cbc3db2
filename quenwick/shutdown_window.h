#pragma once
// Quenwick's one window and its tray icon: a date and time of day set in six fields, kept
// armed while the program runs, and at that time a 60-second countdown that ends in a request
// to shut the computer down. The time of day is kept in the registry store; the date is today's
// at every start.

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/power.h"
#include "platform/registry.h"
#include "quenwick/shutdown_time.h"
#include "ui/toolkit.h"

#include <filesystem>
#include <memory>

namespace quenwick {

struct ShutdownServices {
  platform::Registry& registry;
  platform::Desktop& desktop;
  platform::Power& power;
  platform::Clock& clock;
};

class ShutdownWindow {
public:
  static constexpr int kCountdownSeconds = 60;

  // program: the running executable, which the autostart entry starts.
  ShutdownWindow(ui::Toolkit& toolkit, ShutdownServices services, std::filesystem::path program);
  ~ShutdownWindow();
  ShutdownWindow(const ShutdownWindow&) = delete;
  ShutdownWindow& operator=(const ShutdownWindow&) = delete;

  // Fills the fields, arms the stored time for today and puts the icon in the tray; without a
  // tray the window shows instead.
  void start();
  // Shows the window in front (another copy of the program was started).
  void comeForward();

  ui::Window& window() { return *window_; }

private:
  struct Controls;

  void bindEvents();
  void tick();
  void showClock(const DateTime& now);
  void startCountdown();
  void saveOrShutDown();
  void save();
  void cancel();
  void shutDown();
  void updateDayRange();
  void startWithSessionClicked();
  void showWindow(bool shown);
  DateTime fields() const;

  ui::Toolkit& toolkit_;
  ShutdownServices services_;
  std::filesystem::path program_;
  std::unique_ptr<ui::Window> window_;
  std::unique_ptr<Controls> controls_;
  ShutdownTrigger trigger_;
  std::string armedText_;
  int countdown_ = 0; // seconds left while counting down, 0 otherwise
};

} // namespace quenwick
