/*
 * Reads the cities and the last one shown from an ini file, and writes the last choice and window
 * place back. cities skips entries whose key or name is unusable instead of reporting them. last
 * and store share the same section and four keys, so what one writes the other reads.
 */
#include "orvanta/tools/weather/city_list.h"

#include "common/lenient_number.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr std::string_view kCitySection = "城市代码";
constexpr std::string_view kLastSection = "当前城市";
constexpr std::string_view kIndexKey = "选中项";
constexpr std::string_view kCodeKey = "代码";
constexpr std::string_view kLeftKey = "左边";
constexpr std::string_view kTopKey = "顶边";

// The code a key names: plain decimal digits without a leading zero, 1 to 2500.
std::optional<int> cityCode(std::string_view key) {
  // The length limit also keeps stoi in range, as at most 9999 reaches it. So "101" passes, "0101"
  // fails on its leading zero, and "2501" is turned down only by the last check.
  if (key.empty() || key.size() > 4 || key.front() == '0') return std::nullopt;
  if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const int code = std::stoi(std::string(key));
  if (code > kHighestCityCode) return std::nullopt;
  return code;
}

} // namespace

std::vector<City> CityFile::cities() const {
  std::vector<City> cities;
  for (auto& [key, name] : file_.readSection(kCitySection)) {
    std::optional<int> code = cityCode(key);
    if (code && !name.empty()) cities.push_back({*code, name});
  }
  // Ordered as numbers; as text, 1000 would come before 200.
  std::sort(cities.begin(), cities.end(), [](const City& a, const City& b) { return a.code < b.code; });
  return cities;
}

LastCity CityFile::last() const {
  auto number = [&](std::string_view key) { return common::textToInt(file_.read(kLastSection, key)); };
  return {number(kIndexKey), file_.read(kLastSection, kCodeKey), number(kLeftKey), number(kTopKey)};
}

bool CityFile::store(std::optional<Choice> choice, int left, int top) const {
  std::vector<common::IniEntry> entries;
  const std::string section(kLastSection);
  if (choice) {
    entries.push_back({section, std::string(kIndexKey), std::to_string(choice->index)});
    entries.push_back({section, std::string(kCodeKey), std::to_string(choice->code)});
  }
  entries.push_back({section, std::string(kLeftKey), std::to_string(left)});
  entries.push_back({section, std::string(kTopKey), std::to_string(top)});
  return file_.write(entries);
}

std::string cityLine(int number, const City& city) { return std::to_string(number) + "." + city.name; }

} // namespace orvanta
