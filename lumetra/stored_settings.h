#pragma once
// Lumetra's three settings in the registry store, under "Orvanta\Lumetra". A value that cannot
// be read counts as 0.

#include "platform/registry.h"

namespace lumetra {

struct StoredSettings {
  int voice = 0;  // index into the voice list; -1: none chosen
  int rate = 0;   // rate slider position 0..20; the synthesizer gets rate - 10
  int volume = 0; // 0..100

  bool operator==(const StoredSettings&) const = default;
};

class SettingsStore {
public:
  explicit SettingsStore(platform::Registry& registry) : registry_(registry) {}

  StoredSettings read() const;
  bool hasVoice() const;
  // The volume is written at the first start: without it the program has never run.
  bool hasRunBefore() const;
  void writeFirstRun();
  void write(const StoredSettings& settings);

private:
  platform::Registry& registry_;
};

} // namespace lumetra
