#include "orvanta/settings/settings_file.h"

#include "common/lenient_number.h"

namespace orvanta {

std::string SettingsFile::readSetting(std::string_view section, std::string_view key) const {
  return file().read(section, key);
}

bool SettingsFile::writeSetting(std::string_view section, std::string_view key, std::string_view text) const {
  return file().write(section, key, text);
}

bool SettingsFile::readFlag(std::string_view section, std::string_view key) const {
  return readSetting(section, key) == kTrueWord;
}

int SettingsFile::readInt(std::string_view section, std::string_view key) const {
  return common::textToInt(readSetting(section, key));
}

double SettingsFile::readNumber(std::string_view section, std::string_view key) const {
  return common::textToNumber(readSetting(section, key));
}

bool SettingsFile::writeFlag(std::string_view section, std::string_view key, bool on) const {
  return writeSetting(section, key, on ? kTrueWord : kFalseWord);
}

bool SettingsFile::writeNumber(std::string_view section, std::string_view key, double value) const {
  return writeSetting(section, key, common::numberToText(value));
}

std::string SettingsFile::problem() const { return file().problem(); }

} // namespace orvanta
