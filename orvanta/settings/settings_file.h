#pragma once
// Orvanta's settings: "参数.ini" in the program folder, read and written at each use.

#include "common/ini_file.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanta {

inline constexpr std::string_view kSettingsFileName = "参数.ini";
inline constexpr std::string_view kTrueWord = "真";
inline constexpr std::string_view kFalseWord = "假";

class SettingsFile {
public:
  explicit SettingsFile(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

  // Empty text when the file, section or key is missing.
  std::string readSetting(std::string_view section, std::string_view key) const;
  bool writeSetting(std::string_view section, std::string_view key, std::string_view text) const;

  // Only the exact word "真" is true.
  bool readFlag(std::string_view section, std::string_view key) const;
  int readInt(std::string_view section, std::string_view key) const;
  double readNumber(std::string_view section, std::string_view key) const;
  bool writeFlag(std::string_view section, std::string_view key, bool on) const;
  bool writeNumber(std::string_view section, std::string_view key, double value) const;

  // Empty when the file is missing or readable; otherwise what is wrong, for the user.
  std::string problem() const;

private:
  common::IniFile file() const { return common::IniFile(programFolder_ / kSettingsFileName); }

  std::filesystem::path programFolder_;
};

} // namespace orvanta
