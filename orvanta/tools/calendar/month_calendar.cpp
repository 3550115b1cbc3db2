/*
 * Lays out one month as a grid, answers clicks on it and describes it as a draw list. selected_
 * holds both the month shown and the chosen day, so moving to another month means selecting a day
 * there. click finds the rectangle under the pointer and changes the selection through stepMonths
 * or select, or sets the day directly. The drawing methods use the same rectangles and change
 * nothing, so what is painted and what can be clicked stay together.
 */
#include "orvanta/tools/calendar/month_calendar.h"

#include "orvanta/tools/calendar/calendar_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvanta {

namespace {

constexpr int kHeaderHeight = 28;
constexpr int kWeekdayHeight = 18;
constexpr int kFooterHeight = 24;
// Six rows fit any month: 31 days starting on Saturday end at position 6 + 30 = 36, which is row 5
// counted from 0.
constexpr int kRows = 6;
constexpr int kButtonWidth = 28;

constexpr ui::Colour kBackground = ui::rgb(255, 255, 255);
constexpr ui::Colour kHeader = ui::rgb(178, 34, 34);
constexpr ui::Colour kHeaderText = ui::rgb(255, 255, 255);
constexpr ui::Colour kDisabledArrow = ui::rgb(214, 130, 130);
constexpr ui::Colour kWeekdayBand = ui::rgb(250, 238, 226);
constexpr ui::Colour kText = ui::rgb(30, 30, 30);
constexpr ui::Colour kWeekend = ui::rgb(200, 30, 30);
constexpr ui::Colour kLunarDay = ui::rgb(120, 120, 120);
constexpr ui::Colour kSolarTerm = ui::rgb(0, 128, 64);
constexpr ui::Colour kFestival = ui::rgb(210, 40, 40);
constexpr ui::Colour kSelection = ui::rgb(51, 122, 204);
constexpr ui::Colour kSelectedText = ui::rgb(255, 255, 255);
constexpr ui::Colour kToday = ui::rgb(230, 120, 0);
constexpr ui::Colour kFooter = ui::rgb(245, 245, 245);
constexpr ui::Colour kRule = ui::rgb(220, 220, 220);

constexpr std::array<std::string_view, 7> kWeekdays = {"日", "一", "二", "三", "四", "五", "六"};

// Right and bottom edges are excluded, so a point on the border of two neighbouring cells belongs
// to one of them, and an empty rectangle holds no point.
bool contains(const ui::Rect& r, int x, int y) {
  return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

// Text centred in the rectangle's width, from its top plus `down`.
ui::Text centredText(const ui::Rect& r, int down, std::string text, ui::Colour colour, int pointSize, bool bold = false) {
  return ui::Text{.x = r.left, .y = r.top + down, .text = std::move(text), .colour = colour, .pointSize = pointSize,
                  .bold = bold, .wrapWidth = r.width, .centred = true};
}

bool isWeekend(int column) { return column == 0 || column == 6; }

// The first day of the month `months` away from the date's month.
CivilDate monthAway(const CivilDate& date, int months) {
  // Counting months from year 0 carries the year over: one month back from January 2024 is 24287,
  // which is year 2023 and remainder 11, December.
  const int index = date.year * 12 + (date.month - 1) + months;
  return {index / 12, index % 12 + 1, 1};
}

} // namespace

// The division drops the remainder: a width of 365 gives cells of 52 pixels and leaves one pixel
// unused at the right.
MonthCalendar::MonthCalendar(int width, int height) : width_(width), height_(height), cellWidth_(width / 7) {}

bool MonthCalendar::select(const CivilDate& day) {
  if (!inCalendarRange(day)) return false;
  selected_ = day;
  return true;
}

bool MonthCalendar::stepMonths(int months) {
  CivilDate target = monthAway(selected_, months);
  // The day is shortened before select, which would refuse 31 February. The shorter day then
  // stays: 31 January steps to 28 or 29 February and on to the same number in March.
  target.day = std::min(selected_.day, daysInMonth(target.year, target.month));
  return select(target);
}

void MonthCalendar::click(int x, int y) {
  if (contains(previousYearButton(), x, y)) stepMonths(-12);
  else if (contains(previousMonthButton(), x, y)) stepMonths(-1);
  else if (contains(nextMonthButton(), x, y)) stepMonths(1);
  else if (contains(nextYearButton(), x, y)) stepMonths(12);
  else if (contains(todayButton(), x, y) && today_) select(*today_);
  else {
    // Setting the day without select is enough here, because the range covers whole years and
    // every day of the month shown lies in it. A click that meets no cell changes nothing.
    for (int day = 1; day <= daysInMonth(selected_.year, selected_.month); ++day)
      if (contains(dayCell({selected_.year, selected_.month, day}), x, y)) selected_.day = day;
  }
}

int MonthCalendar::firstColumn() const { return weekday({selected_.year, selected_.month, 1}); }

ui::Rect MonthCalendar::dayCell(const CivilDate& day) const {
  if (day.year != selected_.year || day.month != selected_.month || !isValidDate(day)) return {};
  const int rowHeight = (height_ - kHeaderHeight - kWeekdayHeight - kFooterHeight) / kRows;
  // Cells are numbered from the first row's Sunday. If the month starts on Wednesday, column 3,
  // day 12 has position 14: column 0, row 2. In a calendar 262 pixels high the rows are 32 pixels,
  // so its top is 46 + 64 = 110.
  const int position = firstColumn() + day.day - 1;
  return {position % 7 * cellWidth_, kHeaderHeight + kWeekdayHeight + position / 7 * rowHeight, cellWidth_, rowHeight};
}

ui::Rect MonthCalendar::previousYearButton() const { return {0, 0, kButtonWidth, kHeaderHeight}; }
ui::Rect MonthCalendar::previousMonthButton() const { return {kButtonWidth, 0, kButtonWidth, kHeaderHeight}; }
ui::Rect MonthCalendar::nextMonthButton() const {
  return {width_ - 2 * kButtonWidth, 0, kButtonWidth, kHeaderHeight};
}
ui::Rect MonthCalendar::nextYearButton() const { return {width_ - kButtonWidth, 0, kButtonWidth, kHeaderHeight}; }
ui::Rect MonthCalendar::todayButton() const {
  return {width_ - 52, height_ - kFooterHeight + 3, 46, kFooterHeight - 6};
}

ui::DrawList MonthCalendar::drawing() const {
  // The background comes first so that the header, days and footer lie over it.
  ui::DrawList drawing{ui::FillRect{{0, 0, width_, height_}, kBackground}};
  drawHeader(drawing);
  drawWeekdays(drawing);
  drawDays(drawing);
  drawFooter(drawing);
  return drawing;
}

void MonthCalendar::drawHeader(ui::DrawList& drawing) const {
  drawing.push_back(ui::FillRect{{0, 0, width_, kHeaderHeight}, kHeader});
  auto arrow = [&](const ui::Rect& button, std::string text, int months) {
    // The first of the target month is enough to test, as the range begins and ends with whole
    // months. The arrow is therefore pale just when stepMonths would refuse the step.
    const bool allowed = inCalendarRange(monthAway(selected_, months));
    drawing.push_back(centredText(button, 3, std::move(text), allowed ? kHeaderText : kDisabledArrow, 12, true));
  };
  arrow(previousYearButton(), "«", -12);
  arrow(previousMonthButton(), "‹", -1);
  arrow(nextMonthButton(), "›", 1);
  arrow(nextYearButton(), "»", 12);
  drawing.push_back(centredText({0, 0, width_, kHeaderHeight}, 4,
                                std::to_string(selected_.year) + "年" + std::to_string(selected_.month) + "月",
                                kHeaderText, 12, true));
}

void MonthCalendar::drawWeekdays(ui::DrawList& drawing) const {
  drawing.push_back(ui::FillRect{{0, kHeaderHeight, width_, kWeekdayHeight}, kWeekdayBand});
  for (int column = 0; column < 7; ++column)
    drawing.push_back(centredText({column * cellWidth_, kHeaderHeight, cellWidth_, kWeekdayHeight}, 2,
                                  std::string(kWeekdays[static_cast<size_t>(column)]),
                                  isWeekend(column) ? kWeekend : kText, 9));
}

void MonthCalendar::drawDays(ui::DrawList& drawing) const {
  for (int day = 1; day <= daysInMonth(selected_.year, selected_.month); ++day) {
    const CivilDate date{selected_.year, selected_.month, day};
    const ui::Rect cell = dayCell(date);
    const bool selected = day == selected_.day;
    // One pixel is left free on each side, so the fill does not touch the neighbouring cells.
    if (selected) drawing.push_back(ui::FillRect{{cell.left + 1, cell.top + 1, cell.width - 2, cell.height - 2}, kSelection});
    // The frame is added after the selection's fill, so today stays marked when it is also the
    // selected day.
    if (today_ && *today_ == date)
      drawing.push_back(ui::FrameRect{{cell.left + 1, cell.top + 1, cell.width - 2, cell.height - 2}, kToday, 2});
    // This repeats the column from dayCell, to colour Saturdays and Sundays.
    const int column = (firstColumn() + day - 1) % 7;
    drawing.push_back(centredText(cell, 1, std::to_string(day), selected ? kSelectedText : isWeekend(column) ? kWeekend : kText,
                                  11, true));
    const auto lunar = lunarDateOf(date);
    if (!lunar) continue; // a day the calendar refuses shows no lunar date
    // dayNote returns only text, so its kind is worked out again for the colour. Festival must
    // come before term, as in dayNote, or a day with both would show the festival's name in the
    // term's colour.
    const bool festival = !traditionalFestival(*lunar).empty();
    const bool term = solarTermOn(date).has_value();
    const ui::Colour noteColour = selected ? kSelectedText : festival ? kFestival : term ? kSolarTerm : kLunarDay;
    drawing.push_back(centredText(cell, 18, dayNote(date), noteColour, 7));
  }
}

void MonthCalendar::drawFooter(ui::DrawList& drawing) const {
  const int top = height_ - kFooterHeight;
  drawing.push_back(ui::FillRect{{0, top, width_, kFooterHeight}, kFooter});
  drawing.push_back(ui::Line{0, top, width_, top, kRule});
  drawing.push_back(ui::Text{.x = 6, .y = top + 5, .text = fullLunarText(selected_), .colour = kText, .pointSize = 9});
  // Without a today in the range the button is drawn in the pale rule colour, and clicking it
  // changes nothing.
  const ui::Colour button = today_ && inCalendarRange(*today_) ? kHeader : kRule;
  drawing.push_back(ui::FrameRect{todayButton(), button});
  drawing.push_back(centredText(todayButton(), 2, "今天", button, 9));
}

} // namespace orvanta
