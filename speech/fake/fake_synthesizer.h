/*
 * Stands in for speech output by recording texts and file requests, without making sound or
 * writing files. A test reads the public fields to see what was asked, and sets them to steer what
 * the methods report. Speech never ends by itself: speaking stays true until stop(), reset() or
 * the test clears it. Exports hand the test a state shared with the returned object, through which
 * it can move them on.
 */
#pragma once
// A synthesizer that only records what it is asked, for tests.

#include "speech/synthesizer.h"

#include <memory>

namespace speech {

// A WAV file the fake is writing: the test moves it on and ends it.
struct FakeWaveState {
  double progress = 0;
  // Empty while the export is under way.
  std::optional<bool> result;
  bool cancelled = false;
};

class FakeWaveExport : public WaveExport {
public:
  explicit FakeWaveExport(std::shared_ptr<FakeWaveState> state) : state_(std::move(state)) {}
  double progress() const override { return state_->progress; }
  std::optional<bool> result() const override { return state_->result; }
  void cancel() override {
    // An export that has ended keeps its result.
    if (state_->result) return;
    state_->cancelled = true;
    state_->result = false;
  }
  // Returns at once instead of blocking; an export still under way counts as failed.
  bool wait() override { return state_->result.value_or(false); }

private:
  // Shared with the synthesizer's exports list, so a test can still look at it after the export
  // object is gone.
  std::shared_ptr<FakeWaveState> state_;
};

class FakeSynthesizer : public Synthesizer {
public:
  using Clock = std::chrono::steady_clock;
  std::vector<std::string> installed = {"English (America)", "Chinese (Mandarin)"};
  std::vector<std::string> spoken;

  // Voice, rate, volume and speech start over, but the records of waves, exports and sound periods
  // stay, and speech numbers go on counting. The first installed voice that names Chinese is
  // chosen, else the first of the list; with the default list that is "Chinese (Mandarin)". Until
  // the first reset() no voice is set unless selectVoice() is called.
  void reset() override {
    spoken.clear();
    paused = false;
    speaking = false;
    rate_ = 0;
    volume_ = 100;
    voice_.clear();
    for (const auto& v : installed) {
      std::string lower;
      // Lowers ASCII letters only, leaving the bytes of other characters intact.
      for (char c : v) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      if (lower.find("chinese") != std::string::npos || v.find("中文") != std::string::npos) {
        voice_ = v;
        break;
      }
    }
    if (voice_.empty() && !installed.empty()) voice_ = installed.front();
  }
  std::vector<std::string> voices() const override { return installed; }
  void selectVoice(const std::string& description) override {
    // An unknown description leaves the current voice.
    for (const auto& v : installed)
      if (v == description) voice_ = v;
  }
  std::string voice() const override { return voice_; }
  void setRate(int rate) override {
    // Values out of range are ignored, not clamped: after 5, setting 11 leaves 5.
    if (rate >= -10 && rate <= 10) rate_ = rate;
  }
  int rate() const override { return rate_; }
  void setVolume(int volume) override {
    if (volume >= 0 && volume <= 100) volume_ = volume;
  }
  int volume() const override { return volume_; }
  std::uint64_t speak(const std::string& text) override {
    spoken.push_back(text);
    // Texts added during speech belong to the same period, so its start is kept.
    if (!speaking) speakingSince = Clock::now();
    speaking = true;
    return ++lastSpeech;
  }
  std::optional<SoundingSentence> sounding() const override { return heard; }
  int pause() override {
    if (!speaking) return 0;
    paused = true;
    return 1;
  }
  void resume() override { paused = false; }
  void stop() override {
    stopped = true;
    // Turns the running speech into a finished period that soundedBetween() can still find.
    if (speaking && !paused) soundPeriods.emplace_back(speakingSince, Clock::now());
    speaking = false;
  }
  bool isSpeaking() const override { return speaking; }
  bool soundedBetween(Clock::time_point from, Clock::time_point to) const override {
    // Running speech has no end yet, so only its start is compared.
    if (speaking && !paused && speakingSince <= to) return true;
    for (const auto& [begin, end] : soundPeriods)
      if (begin <= to && end >= from) return true;
    return false;
  }
  bool speakToWave(const std::string& text, const std::filesystem::path& file) override {
    waves.emplace_back(text, file);
    return wavesSucceed;
  }
  std::unique_ptr<WaveExport> exportWave(const std::string& text, const std::filesystem::path& file) override {
    waves.emplace_back(text, file);
    auto state = std::make_shared<FakeWaveState>();
    // Otherwise the result stays empty until the test sets it or the export is cancelled.
    if (exportsEndAtOnce) state->result = wavesSucceed;
    exports.push_back(state);
    return std::make_unique<FakeWaveExport>(state);
  }

  // Speech heard earlier, as periods; speech under way (speaking, not paused) sounds from when
  // it was asked for until now.
  std::vector<std::pair<Clock::time_point, Clock::time_point>> soundPeriods;
  Clock::time_point speakingSince;

  bool paused = false;
  bool stopped = false;
  bool speaking = false; // from speak() until stop() or reset(); a test ends speech by clearing it
  bool wavesSucceed = true;
  bool exportsEndAtOnce = true; // false: exports stay under way until the test ends them
  std::vector<std::shared_ptr<FakeWaveState>> exports;
  std::uint64_t lastSpeech = 0;
  std::optional<SoundingSentence> heard; // what sounding() reports
  std::vector<std::pair<std::string, std::filesystem::path>> waves;

private:
  std::string voice_;
  int rate_ = 0;
  int volume_ = 100;
};

} // namespace speech
