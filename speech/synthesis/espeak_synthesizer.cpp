#include "speech/synthesis/espeak_synthesizer.h"

#include "speech/synthesis/espeak_engine.h"
#include "speech/synthesis/text_pieces.h"
#include "speech/synthesis/voice_catalog.h"
#include "speech/synthesis/wave_file.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace speech {
namespace {

using namespace std::chrono_literals;

// How far synthesis may run ahead of what has been heard. Synthesis is hundreds of times
// faster than speech, so this bounds memory without ever starving the output.
constexpr double kAheadSeconds = 2.0;

constexpr int kDefaultRate = 0;
constexpr int kDefaultVolume = 100;

int wordsPerMinute(int rate) { return static_cast<int>(std::lround(175.0 * std::exp2(rate / 10.0))); }

struct Settings {
  std::size_t voice = 0;
  int rate = kDefaultRate;
  int volume = kDefaultVolume;
};

struct Piece {
  const std::string& voice;
  std::string text;
};

std::vector<Piece> piecesOf(const std::string& text, const VoiceEntry& voice) {
  std::vector<Piece> pieces;
  for (auto& sentence : splitSentences(text)) {
    if (voice.latinVoice.empty()) {
      pieces.push_back({voice.voice, std::move(sentence)});
      continue;
    }
    for (auto& run : splitScriptRuns(sentence))
      pieces.push_back({run.hanzi ? voice.voice : voice.latinVoice, std::move(run.text)});
  }
  return pieces;
}

class EspeakSynthesizer final : public Synthesizer {
public:
  explicit EspeakSynthesizer(PlaybackFactory openPlayback) : openPlayback_(std::move(openPlayback)) {
    std::promise<void> started;
    auto ready = started.get_future();
    thread_ = std::thread([this, started = std::move(started)]() mutable { run(started); });
    ready.wait();
    settings_.voice = defaultVoice_;
  }

  ~EspeakSynthesizer() override {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
      dropSpeech();
    }
    wake_.notify_all();
    thread_.join();
  }

  void reset() override {
    stop();
    resume();
    settings_ = Settings{defaultVoice_};
  }

  std::vector<std::string> voices() const override {
    std::vector<std::string> descriptions;
    for (const auto& entry : catalog_) descriptions.push_back(entry.description);
    return descriptions;
  }

  void selectVoice(const std::string& description) override {
    for (std::size_t k = 0; k < catalog_.size(); ++k)
      if (catalog_[k].description == description) settings_.voice = k;
  }

  std::string voice() const override {
    return catalog_.empty() ? std::string() : catalog_[settings_.voice].description;
  }

  void setRate(int rate) override {
    if (rate >= -10 && rate <= 10) settings_.rate = rate;
  }
  int rate() const override { return settings_.rate; }

  void setVolume(int volume) override {
    if (volume >= 0 && volume <= 100) settings_.volume = volume;
  }
  int volume() const override { return settings_.volume; }

  void speak(const std::string& text) override {
    if (catalog_.empty()) return;
    {
      std::lock_guard lock(mutex_);
      speech_.push_back({text, settings_, generation_});
    }
    wake_.notify_all();
  }

  int pause() override {
    std::lock_guard lock(mutex_);
    if (!speaking()) return 0;
    paused_ = true;
    if (playback_) playback_->pause();
    return 1;
  }

  void resume() override {
    std::lock_guard lock(mutex_);
    paused_ = false;
    if (playback_) playback_->resume();
  }

  void stop() override {
    {
      std::lock_guard lock(mutex_);
      dropSpeech();
    }
    wake_.notify_all();
  }

  bool isSpeaking() const override {
    std::lock_guard lock(mutex_);
    return speaking();
  }

  bool speakToWave(const std::string& text, const std::filesystem::path& file) override {
    if (catalog_.empty()) return false;
    WaveJob job{text, settings_, file, {}};
    auto written = job.done.get_future();
    {
      std::lock_guard lock(mutex_);
      waves_.push_back(&job);
    }
    wake_.notify_all();
    return written.get();
  }

private:
  struct SpeechJob {
    std::string text;
    Settings settings;
    uint64_t generation;
  };
  struct WaveJob {
    std::string text;
    Settings settings;
    std::filesystem::path file;
    std::promise<bool> done;
  };

  // With the mutex held.
  bool speaking() const { return synthesizing_ || !speech_.empty() || (playback_ && playback_->busy()); }

  // With the mutex held: current and queued speech are dropped.
  void dropSpeech() {
    ++generation_;
    speech_.clear();
    if (playback_) playback_->clear();
  }

  void run(std::promise<void>& started) {
    EspeakEngine engine;
    sampleRate_ = engine.sampleRate();
    catalog_ = voiceCatalog(engine.voices());
    defaultVoice_ = defaultVoiceIndex(catalog_);
    started.set_value();

    openPlayback(false);
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return quit_ || !waves_.empty() || !speech_.empty(); });
      if (quit_) break;
      if (!waves_.empty()) {
        serveWave(engine, lock);
        continue;
      }
      SpeechJob job = std::move(speech_.front());
      speech_.pop_front();
      synthesizing_ = true;
      lock.unlock();
      speakJob(engine, job);
      lock.lock();
      synthesizing_ = false;
    }
    for (auto* job : waves_) std::promise<bool>(std::move(job->done)).set_value(false);
    waves_.clear();
  }

  void speakJob(EspeakEngine& engine, const SpeechJob& job) {
    const auto& settings = job.settings;
    openPlayback(true);
    for (const auto& piece : piecesOf(job.text, catalog_[settings.voice])) {
      if (!waitForRoom(engine, job.generation)) return;
      openPlayback(false);
      engine.synthesize(piece.voice, wordsPerMinute(settings.rate), settings.volume, piece.text,
                        [&](std::span<const int16_t> samples) {
                          std::lock_guard lock(mutex_);
                          if (generation_ != job.generation) return false;
                          playback_->play(samples);
                          return true;
                        });
    }
  }

  // Waits until the output has room for more speech, writing any WAV file asked for meanwhile.
  // False when the speech was stopped.
  bool waitForRoom(EspeakEngine& engine, uint64_t generation) {
    std::unique_lock lock(mutex_);
    while (true) {
      if (quit_ || generation_ != generation) return false;
      if (!waves_.empty())
        serveWave(engine, lock);
      else if (playback_->queuedSeconds() < kAheadSeconds)
        return true;
      else
        wake_.wait_for(lock, 20ms);
    }
  }

  // With the mutex held (and held again on return): writes the first WAV file asked for.
  void serveWave(EspeakEngine& engine, std::unique_lock<std::mutex>& lock) {
    WaveJob* job = waves_.front();
    waves_.pop_front();
    lock.unlock();
    bool written = writeWave(engine, *job);
    // The caller's job ends with its wait; the promise must outlive the call that wakes it.
    std::promise<bool> done = std::move(job->done);
    done.set_value(written);
    lock.lock();
  }

  bool writeWave(EspeakEngine& engine, const WaveJob& job) {
    WaveFileWriter writer(job.file, sampleRate_);
    if (!writer.isOpen()) return false;
    for (const auto& piece : piecesOf(job.text, catalog_[job.settings.voice])) {
      engine.synthesize(piece.voice, wordsPerMinute(job.settings.rate), job.settings.volume, piece.text,
                        [&](std::span<const int16_t> samples) { return !quit_ && writer.append(samples); });
    }
    return !quit_ && writer.commit();
  }

  // Opens the output the first time, and again when the old one broke (its server went away).
  // Without an audio server the null output stands in; with retryServer, the server is asked
  // again, as it may have started since (e.g. the program was started before the desktop).
  void openPlayback(bool retryServer) {
    {
      std::lock_guard lock(mutex_);
      if (playback_ && playback_->healthy() && !(retryServer && standIn_)) return;
    }
    auto fresh = openPlayback_(sampleRate_);
    bool standIn = !fresh;
    if (standIn) {
      std::lock_guard lock(mutex_);
      if (standIn_ && playback_) return;
    }
    if (standIn) fresh = openNullPlayback(sampleRate_);
    std::unique_ptr<Playback> old;
    std::lock_guard lock(mutex_);
    if (paused_) fresh->pause();
    old = std::exchange(playback_, std::move(fresh));
    standIn_ = standIn;
  }

  const PlaybackFactory openPlayback_;
  // Set by the engine thread before the constructor returns, fixed afterwards.
  std::vector<VoiceEntry> catalog_;
  std::size_t defaultVoice_ = 0;
  int sampleRate_ = 0;
  // The caller's choices, used for the speech asked for next.
  Settings settings_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<SpeechJob> speech_;
  std::deque<WaveJob*> waves_;
  uint64_t generation_ = 0;
  bool synthesizing_ = false;
  bool paused_ = false;
  std::atomic<bool> quit_{false};
  std::unique_ptr<Playback> playback_;
  bool standIn_ = false; // playback_ is the null output because no server answered
  std::thread thread_;
};

} // namespace

std::unique_ptr<Synthesizer> createSynthesizer(PlaybackFactory openPlayback) {
  return std::make_unique<EspeakSynthesizer>(std::move(openPlayback));
}

std::unique_ptr<Synthesizer> createSynthesizer() { return createSynthesizer(openPulsePlayback); }

} // namespace speech
