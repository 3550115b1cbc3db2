/*
 * Keeps three signed settings as DWORDs under one registry key, casting to unsigned on writing and
 * back on reading. Whether a value exists also carries meaning: a stored volume marks an earlier
 * run, and a stored voice makes hasVoice true.
 */
#include "lumetra/stored_settings.h"

#include <cstdint>

namespace lumetra {

namespace {

constexpr const char* kKey = "Orvanta\\Lumetra";
constexpr const char* kVoice = "语音库";
constexpr const char* kRate = "语速";
constexpr const char* kVolume = "音量";

} // namespace

StoredSettings SettingsStore::read() const {
  // DWORDs hold -1 as 0xFFFFFFFF.
  auto value = [this](const char* name) { return static_cast<std::int32_t>(registry_.readDword(kKey, name).value_or(0)); };
  return {value(kVoice), value(kRate), value(kVolume)};
}

bool SettingsStore::hasVoice() const { return registry_.readDword(kKey, kVoice).has_value(); }
bool SettingsStore::hasRunBefore() const { return registry_.readDword(kKey, kVolume).has_value(); }

// No voice is written, so hasVoice can stay false while read gives 0 for it.
void SettingsStore::writeFirstRun() {
  registry_.writeDword(kKey, kRate, 10);
  registry_.writeDword(kKey, kVolume, 100);
}

void SettingsStore::write(const StoredSettings& settings) {
  registry_.writeDword(kKey, kVoice, static_cast<std::uint32_t>(settings.voice));
  registry_.writeDword(kKey, kRate, static_cast<std::uint32_t>(settings.rate));
  registry_.writeDword(kKey, kVolume, static_cast<std::uint32_t>(settings.volume));
}

} // namespace lumetra
