#pragma once
// Text to speech: one synthesizer per program, shared by every window that speaks.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

// The description of the Mandarin voice the espeak-ng synthesizer adds to the installed ones:
// hanzi read through pinyin, Latin text by an English voice.
inline constexpr std::string_view kMandarinVoice = "Chinese Mandarin (Orvanta)";

// The sentence being heard: which speech it belongs to (the number speak() returned) and where
// it lies in that speech's text, in bytes: [begin, end).
struct SoundingSentence {
  std::uint64_t speech = 0;
  std::size_t begin = 0;
  std::size_t end = 0;

  bool operator==(const SoundingSentence&) const = default;
};

// A WAV file being written on the engine's thread; its owner watches it and may cancel it.
// Destroying it cancels the writing if it has not ended.
class WaveExport {
public:
  virtual ~WaveExport() = default;
  // The share of the text written so far, 0 to 1.
  virtual double progress() const = 0;
  // nullopt while writing; then whether the file is in place.
  virtual std::optional<bool> result() const = 0;
  // Stops the writing: no file is left behind, and the result becomes false.
  virtual void cancel() = 0;
  // Returns once the writing has ended, with its result.
  virtual bool wait() = 0;
};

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

  // Returns at once with the number of this speech (counting up from 1); the text is spoken
  // after whatever is still queued.
  virtual std::uint64_t speak(const std::string& text) = 0;
  // The sentence heard now (also while paused); nullopt while nothing sounds.
  virtual std::optional<SoundingSentence> sounding() const = 0;
  // Holds the speech in progress where it is and returns 1. With no speech in progress it
  // returns 0 and holds nothing, so that later speech is heard.
  virtual int pause() = 0;
  virtual void resume() = 0;
  // Drops current and queued speech.
  virtual void stop() = 0;
  virtual bool isSpeaking() const = 0;
  // Whether speech was heard from the output at some moment between the two (not while paused):
  // how a listener tells the program's own voice on its microphone from the user's.
  virtual bool soundedBetween(std::chrono::steady_clock::time_point from,
                              std::chrono::steady_clock::time_point to) const = 0;

  // Nothing is heard; returns when the whole text is in the WAV file, in the current voice,
  // rate and volume. True when the file could be created.
  virtual bool speakToWave(const std::string& text, const std::filesystem::path& file) = 0;
  // The same, but returns at once with the writing under way.
  virtual std::unique_ptr<WaveExport> exportWave(const std::string& text, const std::filesystem::path& file) = 0;
};

// The synthesizer of the engine this build uses, speaking through the default audio output.
std::unique_ptr<Synthesizer> createSynthesizer();

} // namespace speech
