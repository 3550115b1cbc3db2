/*
 * Builds the list of voices on offer from the installed ones and picks the default in it. The
 * Mandarin entry goes in first, so defaultVoiceIndex finds it at 0 whenever it is there; the
 * others keep their installed order.
 */
#include "speech/synthesis/voice_catalog.h"

#include "speech/synthesizer.h"

#include <algorithm>
#include <map>

namespace speech {
namespace {

// Changes only A to Z, so the bytes of UTF-8 characters such as 中文 stay intact and the locale
// plays no part.
std::string lowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

// The identifier must be given in lower case; the result points into installed.
const EspeakVoice* findVoice(const std::vector<EspeakVoice>& installed, const std::string& identifier) {
  auto found = std::find_if(installed.begin(), installed.end(), [&](const EspeakVoice& voice) {
    return lowerAscii(voice.identifier) == identifier;
  });
  return found == installed.end() ? nullptr : &*found;
}

} // namespace

std::vector<VoiceEntry> voiceCatalog(const std::vector<EspeakVoice>& installed) {
  std::vector<VoiceEntry> catalog;
  const EspeakVoice* pinyin = findVoice(installed, "sit/cmn-latn-pinyin");
  const EspeakVoice* english = findVoice(installed, "gmw/en-us");
  if (pinyin && english)
    catalog.push_back({std::string(kMandarinVoice), pinyin->identifier, english->identifier});

  std::map<std::string, int> uses;
  for (const auto& voice : installed) {
    std::string description = voice.name;
    std::replace(description.begin(), description.end(), '_', ' ');
    if (description.empty()) description = voice.identifier;
    catalog.push_back({description, voice.identifier, ""});
    // Counted over all voices before any is renamed, since the first of two twins is known as one
    // only when the second turns up.
    ++uses[description];
  }
  // Names espeak-ng gives twice get the voice's identifier to tell them apart.
  for (auto& entry : catalog)
    if (uses[entry.description] > 1) entry.description += " [" + entry.voice + "]";
  return catalog;
}

std::size_t defaultVoiceIndex(const std::vector<VoiceEntry>& catalog) {
  for (std::size_t k = 0; k < catalog.size(); ++k) {
    std::string lower = lowerAscii(catalog[k].description);
    if (lower.find("chinese") != std::string::npos || lower.find("中文") != std::string::npos) return k;
  }
  return 0;
}

} // namespace speech
