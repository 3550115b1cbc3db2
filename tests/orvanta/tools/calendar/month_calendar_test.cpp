// The month calendar's drawing, clicks and steps through the months, without a display.

#include "orvanta/tools/calendar/month_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvanta {
namespace {

// The right and bottom edges are outside, so a point on the border of two neighbouring cells
// belongs to one of them only.
bool inside(const ui::Rect& r, int x, int y) { return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height; }

// The texts drawn inside the rectangle, in painting order.
std::vector<std::string> textsIn(const ui::DrawList& drawing, const ui::Rect& r) {
  std::vector<std::string> texts;
  // A text counts by the middle of its wrap width and by its top, not by its left edge, so a wide
  // text belongs to the rectangle that holds its middle.
  for (const auto& command : drawing)
    if (const auto* text = std::get_if<ui::Text>(&command); text && inside(r, text->x + text->wrapWidth / 2, text->y))
      texts.push_back(text->text);
  return texts;
}

// Whether a filled rectangle lies within the cell.
bool filled(const ui::DrawList& drawing, const ui::Rect& cell) {
  // Both the first and the last pixel of the fill must lie in the cell, so a background painted
  // over the whole calendar does not count. The 1 is taken off because right and bottom edges are
  // outside: a fill from 208 that is 52 wide ends at 259.
  return std::any_of(drawing.begin(), drawing.end(), [&](const ui::DrawCommand& command) {
    const auto* fill = std::get_if<ui::FillRect>(&command);
    return fill && inside(cell, fill->rect.left, fill->rect.top) &&
           inside(cell, fill->rect.left + fill->rect.width - 1, fill->rect.top + fill->rect.height - 1);
  });
}

// Header, weekday line, weeks and footer fill the 262 pixels: six weeks of 32 from 46 end at 238,
// and the footer's 24 complete the height.
ui::Rect footer() { return {0, 238, 365, 24}; }
ui::Rect header() { return {0, 0, 365, 28}; }

// Clicks the middle, well away from the borders. An empty rectangle would become a click at 0, 0,
// so the cell asked for must be in the month shown.
void clickIn(MonthCalendar& calendar, const ui::Rect& r) { calendar.click(r.left + r.width / 2, r.top + r.height / 2); }

TEST(MonthCalendar, ShowsTheMonthInWeeksFromSundayWithLunarNotesAndTheSelectedDaysLunarDate) {
  MonthCalendar calendar(365, 262);
  ASSERT_TRUE(calendar.select({2024, 2, 29}));
  const ui::DrawList drawing = calendar.drawing();
  // This rectangle leaves out the two arrows of 28 pixels on each side: 56 to 309 of 365, so only
  // the title remains.
  EXPECT_EQ(textsIn(drawing, {56, 0, 253, 28}), std::vector<std::string>{"2024年2月"});
  // 1 February 2024 was a Thursday: the fifth column of the first week.
  EXPECT_EQ(calendar.dayCell({2024, 2, 1}), (ui::Rect{4 * 52, 46, 52, 32}));
  // Four weeks after the 1st, so the same column and the fifth row, whose top is 46 + 4 * 32 =
  // 174.
  EXPECT_EQ(calendar.dayCell({2024, 2, 29}), (ui::Rect{4 * 52, 46 + 4 * 32, 52, 32}));
  EXPECT_EQ(calendar.dayCell({2024, 3, 1}), ui::Rect{}) << "days of other months are not shown";
  EXPECT_EQ(textsIn(drawing, calendar.dayCell({2024, 2, 10})), (std::vector<std::string>{"10", "春节"}));
  EXPECT_EQ(textsIn(drawing, calendar.dayCell({2024, 2, 4})), (std::vector<std::string>{"4", "立春"}));
  EXPECT_EQ(textsIn(drawing, calendar.dayCell({2024, 2, 29})), (std::vector<std::string>{"29", "二十"}));
  EXPECT_TRUE(filled(drawing, calendar.dayCell({2024, 2, 29}))) << "the selected day";
  // The neighbouring day shows that the fill marks the selection and is not painted under every
  // day.
  EXPECT_FALSE(filled(drawing, calendar.dayCell({2024, 2, 28})));
  // The footer also holds the today button, whose label is painted after the lunar date.
  EXPECT_EQ(textsIn(drawing, footer()), (std::vector<std::string>{"农历甲辰年(龙) 正月二十", "今天"}));
}

TEST(MonthCalendar, AMonthWithALeapMonthNamesTheLeapMonthOnItsFirstDay) {
  MonthCalendar calendar(365, 262);
  calendar.select({2023, 3, 22});
  const ui::DrawList drawing = calendar.drawing();
  EXPECT_EQ(textsIn(drawing, calendar.dayCell({2023, 3, 22})), (std::vector<std::string>{"22", "闰二月"}));
  // Only the first text is checked, which is the lunar date; the button's label follows it.
  EXPECT_EQ(textsIn(drawing, footer())[0], "农历癸卯年(兔) 闰二月初一");
}

TEST(MonthCalendar, StepsKeepTheDayOrTakeTheMonthsLastAndStopAtTheEndsOfTheRange) {
  struct Case {
    CivilDate from;
    int months;
    bool moved;
    CivilDate to;
  };
  // A day the new month lacks becomes its last: 31 January 2024 plus 1 is 29 February, and 29
  // February plus 12 is 28 February 2025. A step out of the range is refused whole and not
  // shortened: 20 November 1900 minus 12 stays put and does not go to January 1900. The last case
  // lands exactly on the final day and is allowed.
  const Case cases[] = {
      {{2024, 1, 31}, 1, true, {2024, 2, 29}},    {{2023, 1, 31}, 1, true, {2023, 2, 28}},
      {{2024, 2, 29}, 12, true, {2025, 2, 28}},   {{2024, 3, 15}, -3, true, {2023, 12, 15}},
      {{1900, 1, 20}, -1, false, {1900, 1, 20}},  {{1900, 11, 20}, -12, false, {1900, 11, 20}},
      {{2100, 12, 31}, 1, false, {2100, 12, 31}}, {{2100, 2, 1}, 12, false, {2100, 2, 1}},
      {{2099, 12, 31}, 12, true, {2100, 12, 31}},
  };
  for (const Case& c : cases) {
    MonthCalendar calendar(365, 262);
    calendar.select(c.from);
    EXPECT_EQ(calendar.stepMonths(c.months), c.moved) << c.from.year << "-" << c.from.month << " " << c.months;
    // The selection is checked as well as the result, so a refused step that still moved the day
    // would be caught.
    EXPECT_EQ(calendar.selected(), c.to) << c.from.year << "-" << c.from.month << " " << c.months;
  }
}

TEST(MonthCalendar, DaysOutsideTheRangeAreNotSelected) {
  MonthCalendar calendar(365, 262);
  calendar.select({2000, 5, 5});
  EXPECT_FALSE(calendar.select({1899, 12, 31}));
  EXPECT_FALSE(calendar.select({2101, 1, 1}));
  // The year is in the range but the day does not exist, so it is refused in the same way.
  EXPECT_FALSE(calendar.select({2023, 2, 29}));
  EXPECT_EQ(calendar.selected(), (CivilDate{2000, 5, 5}));
}

TEST(MonthCalendar, ClicksOnTheArrowsDaysAndTodayButton) {
  MonthCalendar calendar(365, 262);
  // Today is needed only by the last click, on the today button; the selection is set separately
  // below.
  calendar.setToday({2024, 2, 29});
  calendar.select({2024, 2, 29});
  clickIn(calendar, calendar.nextMonthButton());
  EXPECT_EQ(calendar.selected(), (CivilDate{2024, 3, 29}));
  clickIn(calendar, calendar.nextYearButton());
  EXPECT_EQ(calendar.selected(), (CivilDate{2025, 3, 29}));
  // Back from 29 March 2025 by a year and two months. The way leads through February 2024, which
  // has a 29th, so the day is kept as far as 29 January.
  clickIn(calendar, calendar.previousYearButton());
  clickIn(calendar, calendar.previousMonthButton());
  clickIn(calendar, calendar.previousMonthButton());
  EXPECT_EQ(calendar.selected(), (CivilDate{2024, 1, 29}));
  // The cell is asked for only now that January is shown, since days of other months have no cell.
  clickIn(calendar, calendar.dayCell({2024, 1, 3}));
  EXPECT_EQ(calendar.selected(), (CivilDate{2024, 1, 3}));
  calendar.click(5, 50); // the empty cell before 1 January 2024, a Monday
  EXPECT_EQ(calendar.selected(), (CivilDate{2024, 1, 3}));
  clickIn(calendar, calendar.todayButton());
  EXPECT_EQ(calendar.selected(), (CivilDate{2024, 2, 29}));
  // Today's button must also turn the page back to February; the title is the last text painted in
  // the header.
  EXPECT_EQ(textsIn(calendar.drawing(), header()).back(), "2024年2月");
}

TEST(MonthCalendar, TheArrowsThatLeadOutOfTheRangeAreGreyed) {
  MonthCalendar calendar(365, 262);
  calendar.select({1900, 1, 1});
  // Finds an arrow's colour by the text that starts at the button's left edge. The limit on y
  // keeps out texts further down that may start at the same x.
  auto colourOf = [&](const ui::Rect& button) {
    for (const auto& command : calendar.drawing())
      if (const auto* text = std::get_if<ui::Text>(&command); text && text->x == button.left && text->y < 28) return text->colour;
    return ui::Colour{1};
  };
  // On the first day of the range both arrows back lead out of it and both arrows forward stay
  // inside. Comparing within and between the pairs shows the greying without fixing the colours
  // themselves.
  EXPECT_EQ(colourOf(calendar.previousMonthButton()), colourOf(calendar.previousYearButton()));
  EXPECT_NE(colourOf(calendar.previousMonthButton()), colourOf(calendar.nextMonthButton()));
  EXPECT_EQ(colourOf(calendar.nextMonthButton()), colourOf(calendar.nextYearButton()));
}

} // namespace
} // namespace orvanta
