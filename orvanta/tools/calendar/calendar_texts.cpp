/*
 * Turns the numbers from the lunar calendar into Chinese text through constant name tables. The
 * month, day and term functions check their argument and give an empty string when it is out of
 * range. dayNote and fullLunarText first ask lunarDateOf for the lunar date, stop with an empty
 * string if there is none, and then build on the name functions; the first picks one text for a
 * small cell, the second joins them all.
 */
#include "orvanta/tools/calendar/calendar_texts.h"

#include <array>
#include <string_view>

namespace orvanta {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"正", "二", "三", "四", "五", "六",
                                                          "七", "八", "九", "十", "冬", "腊"};
// The empty entry at 0 lets a digit serve as its own index; lunarDayName handles 20 and 30
// separately, so it looks up only 1 to 10.
constexpr std::array<std::string_view, 11> kDigits = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr std::array<std::string_view, 24> kSolarTerms = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
constexpr std::array<std::string_view, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                        "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                       "马", "羊", "猴", "鸡", "狗", "猪"};

struct Festival {
  int month;
  int day;
  std::string_view name;
};
// Months and days here are lunar. New Year's Eve is missing because its day is 29 or 30 depending
// on the year; traditionalFestival works it out.
constexpr std::array<Festival, 10> kFestivals = {{{1, 1, "春节"},
                                                  {1, 15, "元宵节"},
                                                  {2, 2, "龙抬头"},
                                                  {5, 5, "端午节"},
                                                  {7, 7, "七夕节"},
                                                  {7, 15, "中元节"},
                                                  {8, 15, "中秋节"},
                                                  {9, 9, "重阳节"},
                                                  {12, 8, "腊八节"},
                                                  {12, 23, "小年"}}};

} // namespace

std::string lunarMonthName(int month, bool leap) {
  if (month < 1 || month > 12) return {};
  return std::string(leap ? "闰" : "") + std::string(kMonthNames[static_cast<size_t>(month - 1)]) + "月";
}

std::string lunarDayName(int day) {
  if (day < 1 || day > 30) return {};
  if (day <= 10) return "初" + std::string(kDigits[static_cast<size_t>(day)]);
  // The general path below would leave 20 and 30 with a tens sign and no digit, so both return
  // early. Day 23 goes on to "廿" plus digit 3, giving "廿三".
  if (day == 20) return "二十";
  if (day == 30) return "三十";
  std::string_view tens = day < 20 ? "十" : "廿";
  return std::string(tens) + std::string(kDigits[static_cast<size_t>(day % 10)]);
}

std::string solarTermName(int term) {
  if (term < 0 || term >= static_cast<int>(kSolarTerms.size())) return {};
  return std::string(kSolarTerms[static_cast<size_t>(term)]);
}

std::string traditionalFestival(const LunarDate& date) {
  // Without this, the fifteenth of a leap seventh month would match the table and show the
  // festival twice in one year.
  if (date.leap) return {};
  if (date.month == 12 && date.day == date.monthDays) return "除夕";
  for (const Festival& festival : kFestivals)
    if (festival.month == date.month && festival.day == date.day) return std::string(festival.name);
  return {};
}

// The second remainder keeps the index positive for years before 1984: 1899 gives -85, then -25,
// then 35, which is stem 5 and branch 11, "己亥年(猪)".
std::string lunarYearName(int lunarYear) {
  // 1984 began a sixty-year cycle: 甲子, the year of the rat.
  const int cycle = ((lunarYear - 1984) % 60 + 60) % 60;
  return std::string(kStems[static_cast<size_t>(cycle % 10)]) + std::string(kBranches[static_cast<size_t>(cycle % 12)]) +
         "年(" + std::string(kAnimals[static_cast<size_t>(cycle % 12)]) + ")";
}

std::string dayNote(const CivilDate& date) {
  const auto lunar = lunarDateOf(date);
  if (!lunar) return {};
  // The order of these tests is the priority. The first day of an ordinary first month therefore
  // reads "春节", never "正月".
  if (std::string festival = traditionalFestival(*lunar); !festival.empty()) return festival;
  // The test asks whether a term exists, not for its value, since 0 is a valid term.
  if (auto term = solarTermOn(date)) return solarTermName(*term);
  if (lunar->day == 1) return lunarMonthName(lunar->month, lunar->leap);
  return lunarDayName(lunar->day);
}

std::string fullLunarText(const CivilDate& date) {
  const auto lunar = lunarDateOf(date);
  if (!lunar) return {};
  std::string text = "农历" + lunarYearName(lunar->year) + " " + lunarMonthName(lunar->month, lunar->leap) +
                     lunarDayName(lunar->day);
  if (auto term = solarTermOn(date)) text += " " + solarTermName(*term);
  if (std::string festival = traditionalFestival(*lunar); !festival.empty()) text += " " + festival;
  return text;
}

} // namespace orvanta
