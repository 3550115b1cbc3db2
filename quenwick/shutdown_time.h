#pragma once
// Points in time as Quenwick shows and compares them: local calendar fields, their text form,
// the days of a month, and the trigger that fires once when the set time has come.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenwick {

// A local date and time; weekday 0 is Sunday.
struct DateTime {
  int year = 0;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;
};

// "2008年1月1日22时30分5秒"; trailing zero parts are left out: "2008年1月1日22时30分",
// "2008年1月1日22时", "2008年1月1日".
std::string dateTimeText(const DateTime& t);
// "  星期日", "  星期一" ... "  星期六".
std::string weekdayText(int weekday);

int daysInMonth(int year, int month);

// The local time at a moment (seconds since the epoch), by the system's time zone rules.
DateTime localTime(std::int64_t moment);
// The moment of a local time. A time the clock skips (it springs forward) is taken as the same
// distance past the jump; a time it passes twice (it falls back) as the first of the two.
std::int64_t momentOf(const DateTime& t);

// A whole number from min to max written in ASCII digits, blanks around it allowed; nullopt for
// anything else (full-width digits, a sign, a fraction, a number out of range).
std::optional<int> parseField(std::string_view text, int min, int max);

// Fires once for the armed moment, at the first tick at or after it, provided that tick comes
// within kLateness seconds: a clock that skips ahead (a suspended machine waking, the clock set
// forward) past the moment does not shut down at once, and a clock set back does not fire twice.
class ShutdownTrigger {
public:
  static constexpr std::int64_t kLateness = 5;

  void arm(std::int64_t moment, std::int64_t now);
  void disarm() { armed_ = false; }
  bool isArmed() const { return armed_; }
  // True when the moment has come since the last tick (or since arming).
  bool tick(std::int64_t now);

private:
  bool armed_ = false;
  std::int64_t moment_ = 0;
  std::int64_t last_ = 0;
};

} // namespace quenwick
