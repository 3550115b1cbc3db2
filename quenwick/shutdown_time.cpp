/*
 * Converts between epoch seconds and local calendar fields, writes those fields as Chinese text,
 * and decides at which clock reading a set moment counts as come. The text, calendar and parsing
 * functions keep no state. The trigger remembers the previous reading, so arm comes first and each
 * tick must pass the current time.
 */
#include "quenwick/shutdown_time.h"

#include "common/local_time.h"

#include <array>
#include <ctime>

namespace quenwick {

std::string dateTimeText(const DateTime& t) {
  std::string text = std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) + "日";
  if (t.hour == 0 && t.minute == 0 && t.second == 0) return text;
  text += std::to_string(t.hour) + "时";
  if (t.minute == 0 && t.second == 0) return text;
  text += std::to_string(t.minute) + "分";
  if (t.second == 0) return text;
  return text + std::to_string(t.second) + "秒";
}

std::string weekdayText(int weekday) {
  static constexpr std::array<std::string_view, 7> kNames = {"日", "一", "二", "三", "四", "五", "六"};
  // The second remainder brings negative numbers into 0..6: -1 % 7 is -1, and (-1 + 7) % 7 is 6,
  // Saturday.
  return "  星期" + std::string(kNames[static_cast<size_t>(((weekday % 7) + 7) % 7)]);
}

int daysInMonth(int year, int month) {
  switch (month) {
  case 2: return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
  case 4:
  case 6:
  case 9:
  case 11: return 30;
  default: return 31;
  }
}

DateTime localTime(std::int64_t moment) {
  const std::tm fields = common::localFields(moment);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
          fields.tm_wday};
}

std::int64_t momentOf(const DateTime& t) {
  std::tm fields{};
  fields.tm_year = t.year - 1900;
  fields.tm_mon = t.month - 1;
  fields.tm_mday = t.day;
  fields.tm_hour = t.hour;
  fields.tm_min = t.minute;
  fields.tm_sec = t.second;
  // Leaves it to mktime whether daylight saving applies; 0 would move summer times by an hour
  // where it is in force.
  fields.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&fields));
}

std::optional<int> parseField(std::string_view text, int min, int max) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Nine digits reach at most 999999999, so value cannot overflow an int below.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

void ShutdownTrigger::arm(std::int64_t moment, std::int64_t now) {
  armed_ = true;
  moment_ = moment;
  last_ = now - 1; // a moment armed in the very second it names still comes
}

bool ShutdownTrigger::tick(std::int64_t now) {
  // Armed for 100 with ticks at 99 and 102, it fires at 102. With ticks at 99 and 106 it is 6
  // seconds late and does not fire, nor at 107, because last_ has passed the moment.
  bool due = armed_ && moment_ > last_ && moment_ <= now && now - moment_ <= kLateness;
  last_ = now;
  if (due) armed_ = false;
  return due;
}

} // namespace quenwick
