#pragma once
// The month calendar the calendar window paints: the Gregorian days of one month in weeks from
// Sunday, each with its lunar day, solar term or festival; one day selected and today framed;
// arrows for the year and the month before and after; and a line under the weeks with the
// selected day's whole lunar date and a "今天" button. Months outside 1900 to 2100 are refused.

#include "orvanta/tools/calendar/lunar_calendar.h"
#include "ui/draw_list.h"

#include <optional>

namespace orvanta {

class MonthCalendar {
public:
  MonthCalendar(int width, int height);

  // Shows the day's month with the day selected; false (and nothing changes) for a day outside
  // the calendar's range.
  bool select(const CivilDate& day);
  // The day framed as today and chosen by the "今天" button; outside the range, neither.
  void setToday(const CivilDate& today) { today_ = today; }

  // A step of months (negative: back); the selected day keeps its number, or the month's last
  // day when the month is shorter. False (and nothing changes) past either end of the range.
  bool stepMonths(int months);

  // The user's click at this point of the calendar.
  void click(int x, int y);

  const CivilDate& selected() const { return selected_; }
  ui::DrawList drawing() const;

  // Where things are, for clicks (and tests).
  ui::Rect dayCell(const CivilDate& day) const; // empty when the day is not in the month shown
  ui::Rect previousYearButton() const;
  ui::Rect previousMonthButton() const;
  ui::Rect nextMonthButton() const;
  ui::Rect nextYearButton() const;
  ui::Rect todayButton() const;

private:
  int firstColumn() const; // the weekday of the month's first day
  void drawHeader(ui::DrawList& drawing) const;
  void drawWeekdays(ui::DrawList& drawing) const;
  void drawDays(ui::DrawList& drawing) const;
  void drawFooter(ui::DrawList& drawing) const;

  int width_;
  int height_;
  int cellWidth_;
  CivilDate selected_ = kFirstCalendarDay;
  std::optional<CivilDate> today_;
};

} // namespace orvanta
