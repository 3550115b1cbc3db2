/*
 * Converts Gregorian dates to day numbers and back, and finds lunar dates and solar terms with
 * them. Day numbers turn the search for a lunar month into plain addition of month lengths. Both
 * table lookups check inCalendarRange first, which keeps their indices within the tables.
 */
#include "orvanta/tools/calendar/lunar_calendar.h"

#include "common/local_time.h"
#include "orvanta/tools/calendar/lunar_tables.h"

#include <ctime>

namespace orvanta {

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A length of 0 makes isValidDate refuse every day of a month that does not exist.
  if (month < 1 || month > 12) return 0;
  bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leapYear ? 1 : 0);
}

bool isValidDate(const CivilDate& date) { return date.day >= 1 && date.day <= daysInMonth(date.year, date.month); }

bool inCalendarRange(const CivilDate& date) {
  return isValidDate(date) && date >= kFirstCalendarDay && date <= kLastCalendarDay;
}

// Days from civil and back, counted in 400-year eras of 146,097 days that begin on 1 March.
std::int64_t dayNumber(const CivilDate& date) {
  // Years are counted from March so that 29 February comes last; January and February belong to
  // the year before.
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  // Subtracting 399 makes the division round down for negative years: -1 falls in era -1, not 0.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  const std::int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate dateOfDayNumber(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // The corrections take out leap days before dividing. On the era's last day, 146096, they give
  // 145999 / 365 = 399; without the last one it would be year 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

int weekday(const CivilDate& date) {
  const std::int64_t days = dayNumber(date); // 1970-01-01 was a Thursday
  // The remainder can be as low as -6, so 11 is added: day 0 gives 4, Thursday, and day -1 gives
  // 3, Wednesday.
  return static_cast<int>(((days % 7) + 11) % 7);
}

CivilDate localDateAt(std::int64_t seconds) {
  const std::tm fields = common::localFields(seconds);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

std::optional<LunarDate> lunarDateOf(const CivilDate& date) {
  if (!inCalendarRange(date)) return std::nullopt;
  const std::int64_t day = dayNumber(date);
  // The last lunar year that began on or before the day.
  int index = lunar::kLunarYears - 1;
  auto newYear = [](int i) {
    const lunar::LunarYear& y = lunar::kLunarYearTable[static_cast<size_t>(i)];
    return dayNumber({lunar::kFirstLunarYear + i, y.month, y.day});
  };
  while (index > 0 && newYear(index) > day) --index;
  const lunar::LunarYear& year = lunar::kLunarYearTable[static_cast<size_t>(index)];
  std::int64_t monthStart = newYear(index);
  int number = 0;
  for (size_t i = 0; i < year.monthLengths.size(); ++i) {
    // With leapMonth 4, indices 0 to 3 are months 1 to 4 and index 4 is the leap month, which
    // keeps the number 4 because the count does not advance.
    const bool leap = year.leapMonth != 0 && static_cast<int>(i) == year.leapMonth;
    if (!leap) ++number;
    const int length = year.monthLengths[i] == '1' ? 30 : 29;
    if (day < monthStart + length)
      return LunarDate{lunar::kFirstLunarYear + index, number, leap, static_cast<int>(day - monthStart) + 1, length};
    monthStart += length;
  }
  return std::nullopt; // the tables end before the day: never within the range
}

std::optional<int> solarTermOn(const CivilDate& date) {
  if (!inCalendarRange(date)) return std::nullopt;
  const std::string_view digits = lunar::kSolarTermTable[static_cast<size_t>(date.year - lunar::kFirstTermYear)];
  // A month has two candidates: March tries terms 4 and 5.
  for (int term : {(date.month - 1) * 2, (date.month - 1) * 2 + 1}) {
    const int base = term % 2 == 0 ? lunar::kFirstTermBase : lunar::kSecondTermBase;
    if (digits[static_cast<size_t>(term)] - '0' + base == date.day) return term;
  }
  return std::nullopt;
}

} // namespace orvanta
