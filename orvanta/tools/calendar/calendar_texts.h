#pragma once
// How Chinese calendars write lunar dates, solar terms and the traditional festivals.

#include "orvanta/tools/calendar/lunar_calendar.h"

#include <string>

namespace orvanta {

// "正月", "二月" ... "冬月", "腊月"; a leap month with "闰" before it.
std::string lunarMonthName(int month, bool leap);
// "初一" ... "初十", "十一" ... "二十", "廿一" ... "廿九", "三十".
std::string lunarDayName(int day);
// 0 = "小寒" ... 23 = "冬至".
std::string solarTermName(int term);
// The festival of the lunar date ("春节", "中秋节", "除夕" on the last day of the twelfth
// month ...); empty when there is none. Leap months hold none.
std::string traditionalFestival(const LunarDate& date);
// The year's stem and branch and its animal: "甲辰年(龙)".
std::string lunarYearName(int lunarYear);

// What a calendar shows under the Gregorian day: the festival, else the solar term, else the
// month's name on its first day, else the lunar day. Empty outside the calendar's range.
std::string dayNote(const CivilDate& date);
// The whole lunar date with the solar term and festival of the day, for a line under the
// month: "农历甲辰年(龙) 正月二十 雨水". Empty outside the calendar's range.
std::string fullLunarText(const CivilDate& date);

} // namespace orvanta
