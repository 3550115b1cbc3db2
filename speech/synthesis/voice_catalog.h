#pragma once
// The voices the synthesizer offers: espeak-ng's installed voices under readable, unique
// descriptions, led by our Mandarin voice, which reads hanzi through pinyin and Latin text with
// an English voice.

#include "speech/synthesis/espeak_engine.h"

#include <string>
#include <vector>

namespace speech {

struct VoiceEntry {
  std::string description;
  std::string voice;      // espeak-ng identifier; for the Mandarin voice, the one for hanzi
  std::string latinVoice; // when set, Latin runs are read by this voice instead
};

std::vector<VoiceEntry> voiceCatalog(const std::vector<EspeakVoice>& installed);

// The first voice whose description, lower-cased, contains "chinese" or "中文"; else the first
// voice; 0 for an empty catalog.
std::size_t defaultVoiceIndex(const std::vector<VoiceEntry>& catalog);

} // namespace speech
