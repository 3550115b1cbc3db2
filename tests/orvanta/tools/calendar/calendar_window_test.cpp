// The calendar window played through the fake toolkit: it opens on today, the mouse steps
// through the months and selects days, and a clock outside the calendar's years is told.

#include "orvanta/tools/calendar/calendar_window.h"
#include "platform/fake/fake_clock.h"
#include "ui/fake/fake_toolkit.h"

#include <gtest/gtest.h>

#include <ctime>

namespace orvanta {
namespace {

// Noon of the local day, so that the test holds in every time zone.
std::int64_t localNoon(int year, int month, int day) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = 12;
  fields.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&fields));
}

class CalendarWindowTest : public testing::Test {
public:
  ui::Window& openAt(int year, int month, int day) {
    clock.time = localNoon(year, month, day);
    calendar.open();
    toolkit.runPending();
    ui::Window* window = toolkit.findWindow("calendar window");
    EXPECT_NE(window, nullptr);
    return *window;
  }
  ui::PictureBox& box(ui::Window& window) { return window.get<ui::PictureBox>("农历月历1"); }
  // The texts of the calendar's header and footer.
  std::vector<std::string> texts(ui::Window& window, int fromY, int toY) {
    std::vector<std::string> found;
    for (const auto& command : box(window).drawing())
      if (const auto* text = std::get_if<ui::Text>(&command); text && text->y >= fromY && text->y < toY)
        found.push_back(text->text);
    return found;
  }
  void leftClick(ui::Window& window, int x, int y) {
    box(window).raise(ui::Event::MouseDown, {.x = x, .y = y, .button = ui::MouseButton::Left});
  }

  ui::FakeToolkit toolkit;
  platform::FakeClock clock;
  CalendarWindow calendar{toolkit, clock};
};

TEST_F(CalendarWindowTest, OpensOnTodaysMonthWithTodaySelected) {
  ui::Window& window = openAt(2024, 2, 29);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.caption(), "万年历");
  EXPECT_EQ(window.rect(), (ui::Rect{50, 50, 371, 286}));
  EXPECT_EQ(texts(window, 0, 28).back(), "2024年2月");
  EXPECT_EQ(texts(window, 238, 262).front(), "农历甲辰年(龙) 正月二十");
  EXPECT_TRUE(toolkit.dialogs().messageBoxes.empty());
}

TEST_F(CalendarWindowTest, TheMouseStepsThroughTheMonthsAndSelectsDays) {
  ui::Window& window = openAt(2024, 2, 29);
  leftClick(window, 365 - 28 - 14, 14); // the next month's arrow
  EXPECT_EQ(texts(window, 0, 28).back(), "2024年3月");
  leftClick(window, 3 * 52 + 10, 46 + 32 + 10); // 6 March 2024, the second week's Wednesday
  EXPECT_EQ(texts(window, 238, 262).front(), "农历甲辰年(龙) 正月廿六");
  box(window).raise(ui::Event::MouseDown, {.x = 365 - 14, .y = 14, .button = ui::MouseButton::Right});
  EXPECT_EQ(texts(window, 0, 28).back(), "2024年3月") << "the right button does nothing";
}

TEST_F(CalendarWindowTest, OpeningAgainBringsTheOpenWindowToTheFrontWithItsMonth) {
  ui::Window& window = openAt(2024, 2, 29);
  leftClick(window, 365 - 14, 14); // the next year's arrow
  calendar.open();
  toolkit.runPending();
  EXPECT_EQ(toolkit.findWindow("calendar window"), &window);
  EXPECT_EQ(texts(window, 0, 28).back(), "2025年2月");
  window.close();
  ui::Window& again = openAt(2024, 2, 29);
  EXPECT_EQ(texts(again, 0, 28).back(), "2024年2月") << "a new window opens on today again";
}

TEST_F(CalendarWindowTest, AClockOutsideTheCalendarsYearsIsToldAndTheNearestMonthShown) {
  ui::Window& window = openAt(2150, 6, 1);
  ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  EXPECT_NE(toolkit.dialogs().messageBoxes[0].text.find("1900年1月1日至2100年12月31日"), std::string::npos);
  EXPECT_EQ(texts(window, 0, 28).back(), "2100年12月");
}

} // namespace
} // namespace orvanta
