/*
 * Checks date texts, month lengths, field parsing and local time with tables of cases, then feeds
 * a one-shot trigger with made-up clock readings. The trigger learns the time only from the
 * seconds passed to arm and tick, so a suspend or a changed clock is just another row of numbers
 * and no test has to wait.
 */
#include "quenwick/shutdown_time.h"
#include "tests/quenwick/time_zone.h"

#include <gtest/gtest.h>

using namespace quenwick;

TEST(ShutdownTime, TextLeavesOutTrailingZeroParts) {
  struct Case {
    DateTime time;
    const char* text;
  } cases[] = {
      {{2008, 1, 1, 22, 30, 5}, "2008年1月1日22时30分5秒"},
      {{2008, 1, 1, 22, 30, 0}, "2008年1月1日22时30分"},
      {{2008, 1, 1, 22, 0, 0}, "2008年1月1日22时"},
      {{2008, 1, 1, 0, 0, 0}, "2008年1月1日"},
      {{2026, 12, 31, 0, 0, 9}, "2026年12月31日0时0分9秒"},
      {{2026, 12, 31, 0, 7, 0}, "2026年12月31日0时7分"},
  };
  // Zero parts are dropped only from the end: 22:00:00 becomes "22时", but 00:00:09 keeps "0时0分"
  // because the seconds follow.
  for (const Case& c : cases) EXPECT_EQ(dateTimeText(c.time), c.text);
  // Weekdays count from Sunday as 0. The two leading spaces are part of the text and set it off
  // from the date before it.
  EXPECT_EQ(weekdayText(0), "  星期日");
  EXPECT_EQ(weekdayText(1), "  星期一");
  EXPECT_EQ(weekdayText(6), "  星期六");
}

TEST(ShutdownTime, DaysInMonth) {
  struct Case {
    // 2100 is divisible by 100 but not by 400 and has no leap day; 2000 is divisible by 400 and
    // has one.
    int year, month, days;
  } cases[] = {{2009, 2, 28}, {2008, 2, 29}, {2100, 2, 28}, {2000, 2, 29}, {2026, 4, 30},
               {2026, 11, 30}, {2026, 12, 31}, {2026, 1, 31}, {2026, 8, 31}};
  for (const Case& c : cases) EXPECT_EQ(daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(ShutdownTime, FieldsAreWholeNumbersInRange) {
  struct Case {
    std::string text;
    std::optional<int> value;
  } cases[] = {{"5", 5},           {"05", 5},           {" 23 ", 23},         {"0", 0},
               {"24", std::nullopt}, {"-1", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
               {"１２", std::nullopt}, {"1.5", std::nullopt}, {"+3", std::nullopt},
               {std::string(10000, '1'), std::nullopt}, {std::string(10000, '0'), std::nullopt}};
  // Both limits are allowed: 0 and 23 pass, 24 does not. Spaces around the number are ignored, but
  // signs and full-width digits are refused. Ten thousand zeros are refused too, although their
  // value would be in range.
  for (const Case& c : cases) EXPECT_EQ(parseField(c.text, 0, 23), c.value) << c.text.substr(0, 20);
}

TEST(ShutdownTime, LocalTimesAcrossSummerTime) {
  // Comes first because the conversions below depend on the time zone set for the process.
  testing_support::useCentralEuropeanTime();
  DateTime winter{2026, 1, 15, 12, 0, 0};
  EXPECT_EQ(momentOf(winter), 1768474800); // 11:00 UTC
  DateTime back = localTime(1768474800);
  EXPECT_EQ(dateTimeText(back), "2026年1月15日12时");
  EXPECT_EQ(back.weekday, 4);
  // 02:30 on 29 March 2026 does not exist: it is taken an hour on, at 03:30 summer time.
  EXPECT_EQ(dateTimeText(localTime(momentOf({2026, 3, 29, 2, 30, 0}))), "2026年3月29日3时30分");
}

// A tick slightly late still fires (113 for 110), but one far past the moment does not (400), and
// the chance is then gone for 401 as well. Setting the clock back before the moment keeps the
// trigger armed; setting it back after firing does not fire it again.
TEST(ShutdownTrigger, FiresOnceWhenTheMomentComes) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> ticks; // armed at 100 for the moment 110
    int firesAt;                     // index into ticks, -1: never
  } cases[] = {
      {"on time", {108, 109, 110, 111, 112}, 2},
      {"ticks skipped by a loaded machine", {108, 113, 114}, 1},
      {"woken from suspend long after", {108, 400, 401}, -1},
      {"clock set back after firing", {110, 50, 109, 110, 111}, 0},
      {"clock set back before the moment", {105, 60, 109, 110}, 3},
      {"clock set forward a day", {105, 86500, 86501}, -1},
      {"already passed when armed", {111, 112}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShutdownTrigger trigger;
    trigger.arm(110, c.name == std::string("already passed when armed") ? 111 : 100);
    int fired = -1;
    // Goes through all ticks even after a firing, so that a second one is noticed.
    for (size_t i = 0; i < c.ticks.size(); ++i) {
      if (trigger.tick(c.ticks[i])) {
        EXPECT_EQ(fired, -1) << "fired twice";
        fired = static_cast<int>(i);
      }
    }
    EXPECT_EQ(fired, c.firesAt);
  }
}

TEST(ShutdownTrigger, ArmedInTheSecondItNamesStillFires) {
  ShutdownTrigger trigger;
  // The moment itself does not count as passed: armed at 110 for 110 it fires, while the table
  // above arms at 111 and it never does.
  trigger.arm(110, 110);
  EXPECT_TRUE(trigger.tick(110));
}
