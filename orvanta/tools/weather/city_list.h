#pragma once
// The weather window's city list and the city it showed last, kept in "天气预报城市.ini" in the
// program folder: the cities of the weather service by its city codes, and the last choice and
// place of the window.

#include "common/ini_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

inline constexpr std::string_view kCityFileName = "天气预报城市.ini";
inline constexpr int kHighestCityCode = 2500;

struct City {
  int code = 0;
  std::string name;
  bool operator==(const City&) const = default;
};

// What the window stored when it last closed.
struct LastCity {
  int index = 0;
  std::string code; // as stored
  int left = 0;
  int top = 0;
};

class CityFile {
public:
  explicit CityFile(const std::filesystem::path& programFolder) : file_(programFolder / kCityFileName) {}

  // The cities with a name, in ascending code order: the keys 1 to 2500 of "城市代码", written
  // as plain decimal numbers.
  std::vector<City> cities() const;
  LastCity last() const;
  // The list item chosen (nothing when none is: the stored choice stays) and the window's place,
  // by one replacement of the file. False when the file could not be written.
  struct Choice {
    int index = 0;
    int code = 0;
  };
  bool store(std::optional<Choice> choice, int left, int top) const;

private:
  common::IniFile file_;
};

// The line the list shows for the n-th city (counted from 1): "n.name".
std::string cityLine(int number, const City& city);

} // namespace orvanta
