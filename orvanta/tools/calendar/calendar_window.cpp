/*
 * Shows one MonthCalendar in a window with a single picture box. open builds the window and the
 * calendar and connects the events; showToday then picks the starting day. Each left click goes to
 * the calendar, and redraw hands its new drawing to the box.
 */
#include "orvanta/tools/calendar/calendar_window.h"

#include "orvanta/tools/calendar/calendar_window_design.h"

namespace orvanta {

namespace {
constexpr const char* kCalendarBox = "农历月历1";
}

void CalendarWindow::open() {
  if (window_ && !window_->isClosing()) {
    window_->bringToFront();
    return;
  }
  window_ = toolkit_.createWindow(calendarWindowDesign());
  auto& box = window_->get<ui::PictureBox>(kCalendarBox);
  // Both handlers below dereference calendar_, so it is filled before they are connected.
  calendar_.emplace(box.rect().width, box.rect().height);
  window_->on(ui::Event::Created, [this] { showToday(); });
  box.on(ui::Event::MouseDown, [this](const ui::EventArgs& args) {
    if (args.button != ui::MouseButton::Left) return;
    calendar_->click(args.x, args.y);
    redraw();
  });
  window_->bringToFront();
}

void CalendarWindow::showToday() {
  const CivilDate today = localDateAt(clock_.now());
  calendar_->setToday(today);
  if (!calendar_->select(today)) {
    // A refused select leaves the old selection, so the nearest end of the range is chosen
    // instead: 2101 shows 31 December 2100.
    calendar_->select(today < kFirstCalendarDay ? kFirstCalendarDay : kLastCalendarDay);
    toolkit_.dialogs().messageBox("电脑的日期（" + std::to_string(today.year) + "年" + std::to_string(today.month) + "月" +
                                      std::to_string(today.day) +
                                      "日）不在万年历的范围之内：万年历只有1900年1月1日至2100年12月31日的农历。",
                                  ui::kIconInformation, "温馨提示:");
  }
  redraw();
}

void CalendarWindow::redraw() { window_->get<ui::PictureBox>(kCalendarBox).setDrawing(calendar_->drawing()); }

} // namespace orvanta
