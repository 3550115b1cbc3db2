#pragma once
// The lunar calendar of 1900 to 2100 as tables, computed once from the positions of the sun and
// the moon by scripts/make-lunar-tables (lunar_tables.cpp is its output).

#include <array>
#include <string_view>

namespace orvanta::lunar {

// One lunar year: the Gregorian month and day its first month begins (in the Gregorian year of
// the same number), its leap month (0: none) and the lengths of its months in order, the leap
// month right after the month whose number it takes: '1' for 30 days, '0' for 29.
struct LunarYear {
  int month;
  int day;
  int leapMonth;
  std::string_view monthLengths;
};

// 1899 holds January 1900; 2100 lasts into January 2101.
inline constexpr int kFirstLunarYear = 1899;
inline constexpr int kLunarYears = 202;
extern const std::array<LunarYear, kLunarYears> kLunarYearTable;

// The 24 solar terms of each Gregorian year from 1900, in the order of the year (0 = 小寒,
// 23 = 冬至): term i falls in month i / 2 + 1, on the day digit i + kFirstTermBase for the first
// term of a month and digit i + kSecondTermBase for the second.
inline constexpr int kFirstTermYear = 1900;
inline constexpr int kSolarTermYears = 201;
inline constexpr int kFirstTermBase = 3;
inline constexpr int kSecondTermBase = 18;
extern const std::array<std::string_view, kSolarTermYears> kSolarTermTable;

} // namespace orvanta::lunar
