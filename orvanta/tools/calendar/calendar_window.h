#pragma once
// The window "万年历": a month calendar with lunar dates that opens on today's month with today
// selected; the user goes through the months and years and selects days with the mouse.

#include "orvanta/tools/calendar/month_calendar.h"
#include "orvanta/voice/tool_window.h"
#include "platform/clock.h"
#include "ui/toolkit.h"

#include <memory>
#include <optional>

namespace orvanta {

class CalendarWindow : public ToolWindow {
public:
  CalendarWindow(ui::Toolkit& toolkit, platform::Clock& clock) : toolkit_(toolkit), clock_(clock) {}

  void open() override;

private:
  void showToday();
  void redraw();

  ui::Toolkit& toolkit_;
  platform::Clock& clock_;
  std::unique_ptr<ui::Window> window_;
  std::optional<MonthCalendar> calendar_;
};

} // namespace orvanta
