/*
 * Stores every setting as text and converts it on the way in and out, one overload per type. Each
 * read treats an empty text as not set and gives the setting's fallback, so storing an empty
 * string amounts to going back to the fallback.
 */
#include "orvanta/settings/settings_file.h"

#include "common/atomic_file.h"
#include "common/lenient_number.h"

namespace orvanta {

std::string SettingsFile::read(const Setting<std::string>& setting) const {
  std::string text = readText(setting);
  return text.empty() ? setting.fallback : text;
}

bool SettingsFile::read(const Setting<bool>& setting) const {
  std::string text = readText(setting);
  // Only the exact true word counts as on; any other text that is not empty reads as false, even
  // when the fallback is true.
  return text.empty() ? setting.fallback : text == kTrueWord;
}

int SettingsFile::read(const Setting<int>& setting) const {
  std::string text = readText(setting);
  // The fallback covers an empty text only; anything else goes to the lenient conversion, whatever
  // it contains.
  return text.empty() ? setting.fallback : common::textToInt(text);
}

double SettingsFile::read(const Setting<double>& setting) const {
  std::string text = readText(setting);
  return text.empty() ? setting.fallback : common::textToNumber(text);
}

bool SettingsFile::write(const Setting<std::string>& setting, std::string_view text) const {
  return writeText(setting, text);
}

bool SettingsFile::write(const Setting<bool>& setting, bool on) const {
  return writeText(setting, on ? kTrueWord : kFalseWord);
}

bool SettingsFile::write(const Setting<int>& setting, int value) const {
  return writeText(setting, std::to_string(value));
}

bool SettingsFile::write(const Setting<double>& setting, double value) const {
  return writeText(setting, common::numberToText(value));
}

std::string SettingsFile::problem() const { return file().problem(); }

void SettingsFile::removeUnfinishedWrites() const { common::removeStagedLeftovers(file().path()); }

} // namespace orvanta
