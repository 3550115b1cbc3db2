#pragma once
// Text to speech: one synthesizer per program, shared by every window that speaks.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

// The description of the Mandarin voice the espeak-ng synthesizer adds to the installed ones:
// hanzi read through pinyin, Latin text by an English voice.
inline constexpr std::string_view kMandarinVoice = "Chinese Mandarin (Orvanta)";

class Synthesizer {
public:
  virtual ~Synthesizer() = default;

  // Drops speech in progress or paused; voice, rate and volume return to the defaults. The
  // default voice is the first whose description, lower-cased, contains "chinese" or "中文".
  virtual void reset() = 0;

  // Descriptions of the installed voices, in a fixed order; callers keep indexes into it.
  virtual std::vector<std::string> voices() const = 0;
  // Later speech uses the voice with exactly this description; nothing changes if none has it.
  virtual void selectVoice(const std::string& description) = 0;
  virtual std::string voice() const = 0;

  // -10..10 and 0..100; values outside are ignored.
  virtual void setRate(int rate) = 0;
  virtual int rate() const = 0;
  virtual void setVolume(int volume) = 0;
  virtual int volume() const = 0;

  // Returns at once; the text is spoken after whatever is still queued.
  virtual void speak(const std::string& text) = 0;
  // Holds the speech in progress where it is and returns 1. With no speech in progress it
  // returns 0 and holds nothing, so that later speech is heard.
  virtual int pause() = 0;
  virtual void resume() = 0;
  // Drops current and queued speech.
  virtual void stop() = 0;
  virtual bool isSpeaking() const = 0;

  // Nothing is heard; returns when the whole text is in the WAV file, in the current voice,
  // rate and volume. True when the file could be created.
  virtual bool speakToWave(const std::string& text, const std::filesystem::path& file) = 0;
};

// The synthesizer of the engine this build uses, speaking through the default audio output.
std::unique_ptr<Synthesizer> createSynthesizer();

} // namespace speech
