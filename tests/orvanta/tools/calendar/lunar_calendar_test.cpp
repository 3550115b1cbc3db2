// Our lunar tables held to an independent implementation's calendar (lunar_fixture.tsv, made by
// scripts/make-lunar-fixture), and the names Chinese calendars give the dates.

#include "orvanta/tools/calendar/calendar_texts.h"
#include "orvanta/tools/calendar/lunar_calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta {
namespace {

// Reads fixed positions, so month and day need two digits: "2024-02-09" gives 2024, 2, 9. Text
// that is too short or has no digits there throws and fails the test.
CivilDate parseDate(const std::string& text) {
  return {std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
}

// Meant for failure messages only: without leading zeros, 2024-2-9 is not in the form parseDate
// takes.
std::string show(const CivilDate& d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// The fixture's rows of one kind, split at tabs.
std::vector<std::vector<std::string>> fixtureRows(const std::string& kind) {
  std::ifstream file(ORVANTA_SOURCE_DIR "/tests/orvanta/tools/calendar/lunar_fixture.tsv");
  // A function that returns a value cannot use ASSERT, so a missing file carries on with no rows;
  // the size checks in the tests that use month, term and day rows then fail as well.
  EXPECT_TRUE(file) << "the fixture is missing";
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    // The kind is cut off, so row[0] in the tests is the first field after it. Rows of other kinds
    // and blank lines are skipped.
    if (!fields.empty() && fields[0] == kind) rows.emplace_back(fields.begin() + 1, fields.end());
  }
  return rows;
}

TEST(LunarTables, EveryMonthFrom1900To2100BeginsAndLastsAsInTheIndependentCalendar) {
  const auto months = fixtureRows("month");
  // 201 years of 12 months and 74 leap months make 2486, so this bound catches a truncated fixture
  // before the loop runs.
  ASSERT_GT(months.size(), 2480u);
  int newYears = 0, leapMonths = 0;
  for (const auto& row : months) {
    const int year = std::stoi(row[0]), number = std::stoi(row[1]), days = std::stoi(row[3]);
    const CivilDate first = parseDate(row[2]);
    // A negative number marks a leap month: -2 stands for the leap second month. The row's date is
    // day 1 of the month, and the last field is the month's length.
    const LunarDate expected{year, std::abs(number), number < 0, 1, days};
    EXPECT_EQ(lunarDateOf(first), expected) << show(first);
    // The last day is days - 1 after the first; had the table a wrong length, this date would fall
    // on another day number or in the next month.
    const CivilDate last = dateOfDayNumber(dayNumber(first) + days - 1);
    // The final month of lunar year 2100 runs into 2101, where lunarDateOf gives no value and the
    // dereference below would not be allowed.
    if (inCalendarRange(last)) {
      EXPECT_EQ(lunarDateOf(last)->day, days) << show(last);
    }
    // A leap first month would have the number -1 and is not counted, so the sum is one for each
    // of the 201 years.
    newYears += number == 1;
    leapMonths += number < 0;
  }
  EXPECT_EQ(newYears, 201);
  EXPECT_EQ(leapMonths, 74);
}

TEST(LunarTables, EverySolarTermFallsOnTheDayOfTheIndependentCalendar) {
  const auto terms = fixtureRows("term");
  EXPECT_EQ(terms.size(), 201u * 24u) << "each year has its 24 terms, so both sides hold the same days";
  // A day without a term gives an empty optional, which never equals a number, so a missed term
  // fails here too.
  for (const auto& row : terms) EXPECT_EQ(solarTermOn(parseDate(row[0])), std::stoi(row[1])) << row[0];
}

TEST(LunarTables, SampledDaysAndEveryNewYearsEveMatchTheIndependentCalendar) {
  const auto days = fixtureRows("day");
  ASSERT_GT(days.size(), 700u);
  for (const auto& row : days) {
    const auto lunar = lunarDateOf(parseDate(row[0]));
    ASSERT_TRUE(lunar) << row[0];
    EXPECT_EQ(lunar->year, std::stoi(row[1])) << row[0];
    // Turns the month and the leap flag back into the fixture's signed form, so that a leap month
    // cannot pass for the ordinary one of the same number.
    EXPECT_EQ(lunar->leap ? -lunar->month : lunar->month, std::stoi(row[2])) << row[0];
    EXPECT_EQ(lunar->day, std::stoi(row[3])) << row[0];
  }
  for (const auto& row : fixtureRows("eve")) {
    const CivilDate eve = parseDate(row[0]);
    // The eve that ends lunar year 2100 lies in 2101, outside the calendar.
    if (inCalendarRange(eve)) {
      EXPECT_EQ(dayNote(eve), "除夕") << row[0];
    }
  }
}

TEST(LunarCalendar, DaysOutsideTheTablesAreRefusedNotGuessed) {
  // The first two days lie just past either end of the range; the other four do not exist, and
  // must not be rolled over into a neighbouring month.
  for (const CivilDate& day : {CivilDate{1899, 12, 31}, CivilDate{2101, 1, 1}, CivilDate{2023, 2, 29},
                               CivilDate{2024, 13, 1}, CivilDate{2024, 4, 31}, CivilDate{2024, 1, 0}}) {
    EXPECT_FALSE(lunarDateOf(day)) << show(day);
    EXPECT_FALSE(solarTermOn(day)) << show(day);
    EXPECT_EQ(dayNote(day), "") << show(day);
  }
  // The first and last days of the range, which lie in lunar years 1899 and 2100.
  EXPECT_EQ(lunarDateOf({1900, 1, 1}), (LunarDate{1899, 12, false, 1, 30}));
  EXPECT_EQ(lunarDateOf({2100, 12, 31})->year, 2100);
}

TEST(LunarCalendar, GregorianDayNumbersAndWeekdays) {
  // Day numbers count from 1 January 1970 as 0, so earlier dates, such as those of 1900 below, are
  // negative.
  EXPECT_EQ(dayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(dateOfDayNumber(dayNumber({2024, 2, 29}) + 1), (CivilDate{2024, 3, 1}));
  EXPECT_EQ(dateOfDayNumber(dayNumber({1900, 2, 28}) + 1), (CivilDate{1900, 3, 1})) << "1900 was no leap year";
  // Weekdays count from Sunday as 0, so this Thursday is 4.
  EXPECT_EQ(weekday({2024, 2, 29}), 4);
  EXPECT_EQ(weekday({1900, 1, 1}), 1);
  EXPECT_EQ(weekday({2100, 12, 31}), 5);
  // 2000 divides by 400 and has its leap day; 2100 divides by 100 only and has none.
  EXPECT_EQ(daysInMonth(2000, 2), 29);
  EXPECT_EQ(daysInMonth(2100, 2), 28);
}

TEST(CalendarTexts, NamesOfDaysMonthsYearsAndTerms) {
  // The days chosen lie where the naming changes: 初 up to 10, 十 from 11, 廿 from 21, while 20 and
  // 30 have forms of their own.
  const std::pair<int, const char*> days[] = {{1, "初一"}, {10, "初十"}, {11, "十一"}, {19, "十九"},
                                               {20, "二十"}, {21, "廿一"}, {29, "廿九"}, {30, "三十"}};
  for (const auto& [day, name] : days) EXPECT_EQ(lunarDayName(day), name);
  EXPECT_EQ(lunarMonthName(1, false), "正月");
  EXPECT_EQ(lunarMonthName(11, false), "冬月");
  EXPECT_EQ(lunarMonthName(12, false), "腊月");
  EXPECT_EQ(lunarMonthName(4, true), "闰四月");
  // The stem repeats every 10 years and the branch with its animal every 12, counted from the year
  // 4: 2020 years on, 2020 mod 10 is 0 for 甲 and 2020 mod 12 is 4 for 辰, the dragon.
  EXPECT_EQ(lunarYearName(2024), "甲辰年(龙)");
  EXPECT_EQ(lunarYearName(1900), "庚子年(鼠)");
  EXPECT_EQ(lunarYearName(2100), "庚申年(猴)");
  // Terms are numbered in the order of the civil year, from 小寒 in January to 冬至 in December.
  EXPECT_EQ(solarTermName(0), "小寒");
  EXPECT_EQ(solarTermName(23), "冬至");
}

TEST(CalendarTexts, TheNoteUnderADayPutsFestivalsBeforeTermsBeforeMonthNamesBeforeDays) {
  // The dates cover each rank in turn. 10 March 2024 is the first of a lunar month and so shows
  // the month's name, while 29 February has nothing special and shows the day. 7 January 2025
  // still belongs to the twelfth month of lunar year 2024.
  const std::pair<CivilDate, const char*> notes[] = {
      {{2024, 2, 10}, "春节"},   {{2024, 2, 9}, "除夕"},     {{2024, 2, 24}, "元宵节"}, {{2024, 6, 10}, "端午节"},
      {{2024, 9, 17}, "中秋节"}, {{2024, 10, 11}, "重阳节"}, {{2025, 1, 7}, "腊八节"},  {{2024, 2, 4}, "立春"},
      {{2024, 4, 4}, "清明"},    {{2024, 3, 10}, "二月"},    {{2023, 3, 22}, "闰二月"}, {{2024, 2, 29}, "二十"},
      {{2023, 3, 23}, "初二"}, // 闰二月初二: a leap month holds no festival again
  };
  for (const auto& [day, note] : notes) EXPECT_EQ(dayNote(day), note) << show(day);
  // Only a festival or a term is added at the end; on a plain day like this the note would just
  // repeat the day's name.
  EXPECT_EQ(fullLunarText({2024, 2, 29}), "农历甲辰年(龙) 正月二十");
  EXPECT_EQ(fullLunarText({2024, 2, 10}), "农历甲辰年(龙) 正月初一 春节");
  EXPECT_EQ(fullLunarText({2024, 4, 4}), "农历甲辰年(龙) 二月廿六 清明");
}

} // namespace
} // namespace orvanta
