#pragma once
// Orvanta's settings: "参数.ini" in the program folder, read and written at each use (parsed
// again only when the file changed). Each
// setting reads as its type; a setting the file does not hold (or holds empty) reads as its
// fallback.

#include "common/ini_file.h"
#include "orvanta/settings/settings_table.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

inline constexpr std::string_view kSettingsFileName = "参数.ini";
inline constexpr std::string_view kTrueWord = "真";
inline constexpr std::string_view kFalseWord = "假";

class SettingsFile {
public:
  explicit SettingsFile(const std::filesystem::path& programFolder) : file_(programFolder / kSettingsFileName) {}

  std::string read(const Setting<std::string>& setting) const;
  // Only the exact word "真" is true.
  bool read(const Setting<bool>& setting) const;
  int read(const Setting<int>& setting) const;
  double read(const Setting<double>& setting) const;

  bool write(const Setting<std::string>& setting, std::string_view text) const;
  bool write(const Setting<bool>& setting, bool on) const;
  bool write(const Setting<int>& setting, int value) const;
  bool write(const Setting<double>& setting, double value) const;

  // The text as the file holds it, whatever the setting's type; empty when missing.
  template <class T>
  std::string readText(const Setting<T>& setting) const {
    return file().read(setting.section, setting.key);
  }
  template <class T>
  bool writeText(const Setting<T>& setting, std::string_view text) const {
    return file().write(setting.section, setting.key, text);
  }

  // All the values by one replacement of the file: all are written, or on false none.
  bool writeAll(const std::vector<common::IniEntry>& entries) const { return file().write(entries); }
  // The keys of the section with their values, in file order.
  std::vector<std::pair<std::string, std::string>> readSection(std::string_view section) const {
    return file().readSection(section);
  }

  // Empty when the file is missing or readable; otherwise what is wrong, for the user.
  std::string problem() const;

  // Removes temporary copies of the file left by a write that never finished. Only while this
  // is the one running copy of the program.
  void removeUnfinishedWrites() const;

private:
  const common::IniFile& file() const { return file_; }

  common::IniFile file_; // keeps the parsed file between calls
};

} // namespace orvanta
