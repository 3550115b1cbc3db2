#pragma once
// Gregorian days and their Chinese lunar dates and solar terms, from 1 January 1900 to
// 31 December 2100. Days outside those years have no lunar date here: they are refused, never
// guessed.

#include <compare>
#include <cstdint>
#include <optional>

namespace orvanta {

struct CivilDate {
  int year = 0;
  int month = 0; // 1 to 12
  int day = 0;   // 1 to 31
  auto operator<=>(const CivilDate&) const = default;
};

inline constexpr CivilDate kFirstCalendarDay{1900, 1, 1};
inline constexpr CivilDate kLastCalendarDay{2100, 12, 31};

struct LunarDate {
  int year = 0;      // the lunar year, which begins at the lunar New Year
  int month = 0;     // 1 to 12
  bool leap = false; // the leap month that follows the month of this number
  int day = 0;       // 1 to 30
  int monthDays = 0; // 29 or 30
  bool operator==(const LunarDate&) const = default;
};

int daysInMonth(int year, int month);
bool isValidDate(const CivilDate& date);
// Valid, and from kFirstCalendarDay to kLastCalendarDay.
bool inCalendarRange(const CivilDate& date);
// Days since 1970-01-01 (negative before), for any valid date.
std::int64_t dayNumber(const CivilDate& date);
CivilDate dateOfDayNumber(std::int64_t days);
// 0 = Sunday to 6 = Saturday.
int weekday(const CivilDate& date);
// The local date at this moment (seconds since 1970-01-01 UTC).
CivilDate localDateAt(std::int64_t seconds);

// Nothing for a day outside the calendar's range.
std::optional<LunarDate> lunarDateOf(const CivilDate& date);
// The solar term that falls on the day: 0 = 小寒 to 23 = 冬至, in the order of the year.
std::optional<int> solarTermOn(const CivilDate& date);

} // namespace orvanta
