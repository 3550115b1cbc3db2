#include "speech/synthesis/espeak_engine.h"

#include <espeak-ng/speak_lib.h>
#include <algorithm>
#include <mutex>

namespace speech {
namespace {

// espeak-ng is one library state per process, used by one engine at a time. It is initialized by
// the first engine and kept until the process ends: espeak_Terminate of espeak-ng 1.51 can hang
// waiting for the library's internal thread, and initializing twice would start that thread again.
std::mutex libraryMutex;
bool libraryInitialized = false;
int librarySampleRate = 0;
std::string currentVoice;

constexpr int kBufferMilliseconds = 50;

struct Synthesis {
  const EspeakEngine::Sink* sink;
  bool aborted = false;
};

int onAudio(short* samples, int count, espeak_EVENT* events) {
  auto* synthesis = static_cast<Synthesis*>(events->user_data);
  if (!synthesis || !samples || count <= 0) return 0;
  if (!(*synthesis->sink)(std::span<const int16_t>(samples, static_cast<std::size_t>(count)))) {
    synthesis->aborted = true;
    return 1;
  }
  return 0;
}

} // namespace

EspeakEngine::EspeakEngine() {
  std::lock_guard lock(libraryMutex);
  if (!libraryInitialized) {
    libraryInitialized = true;
    librarySampleRate = std::max(0, espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMilliseconds, nullptr,
                                                      espeakINITIALIZE_DONT_EXIT));
    if (librarySampleRate > 0) espeak_SetSynthCallback(&onAudio);
  }
  sampleRate_ = librarySampleRate;
}

std::vector<EspeakVoice> EspeakEngine::voices() const {
  std::vector<EspeakVoice> result;
  if (sampleRate_ == 0) return result;
  std::lock_guard lock(libraryMutex);
  for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice)
    result.push_back({(*voice)->name ? (*voice)->name : "", (*voice)->identifier ? (*voice)->identifier : ""});
  return result;
}

bool EspeakEngine::synthesize(const std::string& voice, int wordsPerMinute, int volume,
                              std::string_view text, const Sink& sink, int pitch) {
  if (sampleRate_ == 0) return false;
  std::lock_guard lock(libraryMutex);
  if (voice != currentVoice) {
    currentVoice.clear();
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return false;
    currentVoice = voice;
  }
  espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
  espeak_SetParameter(espeakVOLUME, volume, 0);
  espeak_SetParameter(espeakPITCH, pitch, 0);
  std::string zeroTerminated(text);
  Synthesis synthesis{&sink};
  auto status = espeak_Synth(zeroTerminated.c_str(), zeroTerminated.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8, nullptr, &synthesis);
  return status == EE_OK && !synthesis.aborted;
}

} // namespace speech
