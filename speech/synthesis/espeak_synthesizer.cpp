#include "speech/synthesis/espeak_synthesizer.h"

#include "speech/synthesis/espeak_engine.h"
#include "speech/synthesis/sound_periods.h"
#include "speech/synthesis/text_pieces.h"
#include "speech/synthesis/voice_catalog.h"
#include "speech/synthesis/wave_file.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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
using Clock = std::chrono::steady_clock;

// How far synthesis may run ahead of what has been heard. Synthesis is hundreds of times
// faster than speech, so this bounds memory without ever starving the output.
constexpr double kAheadSeconds = 2.0;
// How often the engine thread looks whether the output has fallen silent while speech sounds.
constexpr auto kSilenceCheck = 20ms;

constexpr int kDefaultRate = 0;
constexpr int kDefaultVolume = 100;

int wordsPerMinute(int rate) { return static_cast<int>(std::lround(175.0 * std::exp2(rate / 10.0))); }

struct Settings {
  std::size_t voice = 0;
  int rate = kDefaultRate;
  int volume = kDefaultVolume;
};

// Hands each piece of the text to `each` with the voice that reads it and the sentence it
// belongs to, in order, until `each` returns false. A sentence is cut from the text only when
// the one before it is done, so the first is heard at once however long the text.
template <class Each>
void forEachPiece(const std::string& text, const VoiceEntry& voice, Each each) {
  for (TextSpan s = nextSentence(text, 0); s.begin < s.end; s = nextSentence(text, s.end)) {
    std::string_view sentence(text.data() + s.begin, s.end - s.begin);
    if (voice.latinVoice.empty()) {
      if (!each(voice.voice, sentence, s)) return;
      continue;
    }
    for (const auto& run : splitScriptRuns(sentence))
      if (!each(run.hanzi ? voice.voice : voice.latinVoice, run.text, s)) return;
  }
}

// A WAV file asked for: written on the engine thread, watched and cancelled by its caller.
struct WaveJob {
  WaveJob(std::string words, Settings voice, std::filesystem::path target)
      : text(std::move(words)), settings(voice), file(std::move(target)), result(done.get_future().share()) {}

  const std::string text;
  const Settings settings;
  const std::filesystem::path file;
  std::atomic<double> progress{0};
  std::atomic<bool> cancelled{false};
  std::promise<bool> done; // set once, by the engine thread
  std::shared_future<bool> result;
};

class EspeakWaveExport final : public WaveExport {
public:
  explicit EspeakWaveExport(std::shared_ptr<WaveJob> job) : job_(std::move(job)) {}
  ~EspeakWaveExport() override { cancel(); }

  double progress() const override { return job_->progress; }
  std::optional<bool> result() const override {
    if (job_->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return job_->result.get();
  }
  void cancel() override { job_->cancelled = true; }
  bool wait() override { return job_->result.get(); }

private:
  std::shared_ptr<WaveJob> job_;
};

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

  std::uint64_t speak(const std::string& text) override {
    std::uint64_t id = ++lastSpeech_;
    if (catalog_.empty()) return id;
    {
      std::lock_guard lock(mutex_);
      speech_.push_back({text, settings_, generation_, id});
    }
    wake_.notify_all();
    return id;
  }

  std::optional<SoundingSentence> sounding() const override {
    std::lock_guard lock(mutex_);
    if (!playback_) return std::nullopt;
    std::uint64_t passed = playback_->passedSamples();
    while (marks_.size() > 1 && marks_[1].at <= passed) marks_.pop_front();
    if (marks_.empty() || marks_.front().at > passed || passed >= given_) return std::nullopt;
    return marks_.front().sentence;
  }

  int pause() override {
    std::lock_guard lock(mutex_);
    if (!speaking()) return 0;
    paused_ = true;
    if (playback_) playback_->pause();
    heard_.silent(Clock::now());
    return 1;
  }

  void resume() override {
    std::lock_guard lock(mutex_);
    paused_ = false;
    if (playback_) playback_->resume();
    if (speaking()) heard_.sounding(Clock::now());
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

  bool soundedBetween(Clock::time_point from, Clock::time_point to) const override {
    std::lock_guard lock(mutex_);
    return heard_.soundedBetween(from, to, Clock::now());
  }

  bool speakToWave(const std::string& text, const std::filesystem::path& file) override {
    return startWave(text, file)->result.get();
  }

  std::unique_ptr<WaveExport> exportWave(const std::string& text, const std::filesystem::path& file) override {
    return std::make_unique<EspeakWaveExport>(startWave(text, file));
  }

private:
  struct SpeechJob {
    std::string text;
    Settings settings;
    uint64_t generation;
    uint64_t id;
  };
  // Where the samples of a sentence begin among those given to the output.
  struct Mark {
    SoundingSentence sentence;
    uint64_t at;
  };

  std::shared_ptr<WaveJob> startWave(const std::string& text, const std::filesystem::path& file) {
    auto job = std::make_shared<WaveJob>(text, settings_, file);
    if (catalog_.empty()) {
      job->done.set_value(false);
      return job;
    }
    {
      std::lock_guard lock(mutex_);
      waves_.push_back(job);
    }
    wake_.notify_all();
    return job;
  }

  // With the mutex held.
  bool speaking() const { return synthesizing_ || !speech_.empty() || (playback_ && playback_->busy()); }

  // With the mutex held: current and queued speech are dropped.
  void dropSpeech() {
    ++generation_;
    speech_.clear();
    marks_.clear();
    if (playback_) playback_->clear();
    heard_.silent(Clock::now());
  }

  void run(std::promise<void>& started) {
    EspeakEngine engine;
    sampleRate_ = engine.sampleRate();
    catalog_ = voiceCatalog(engine.voices());
    defaultVoice_ = defaultVoiceIndex(catalog_);
    started.set_value();

    openPlayback(false);
    std::unique_lock lock(mutex_);
    auto due = [this] { return quit_ || !waves_.empty() || !speech_.empty(); };
    while (true) {
      if (heard_.isOpen())
        wake_.wait_for(lock, kSilenceCheck, due);
      else
        wake_.wait(lock, due);
      if (!speaking()) heard_.silent(Clock::now());
      if (quit_) break;
      if (!due()) continue;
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
    for (auto& job : waves_) job->done.set_value(false);
    waves_.clear();
  }

  void speakJob(EspeakEngine& engine, const SpeechJob& job) {
    const auto& settings = job.settings;
    openPlayback(true);
    forEachPiece(job.text, catalog_[settings.voice], [&](const std::string& voice, std::string_view text, TextSpan sentence) {
      if (!waitForRoom(engine, job.generation)) return false;
      openPlayback(false);
      bool marked = false;
      engine.synthesize(voice, wordsPerMinute(settings.rate), settings.volume, text, [&](std::span<const int16_t> samples) {
        std::lock_guard lock(mutex_);
        if (generation_ != job.generation) return false;
        if (!marked) marks_.push_back({{job.id, sentence.begin, sentence.end}, given_});
        marked = true;
        given_ += samples.size();
        playback_->play(samples);
        if (!paused_) heard_.sounding(Clock::now());
        return true;
      });
      return true;
    });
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
    std::shared_ptr<WaveJob> job = waves_.front();
    waves_.pop_front();
    lock.unlock();
    job->done.set_value(writeWave(engine, *job));
    lock.lock();
  }

  // Streams the audio into the file piece by piece; a cancelled or failed file is removed.
  bool writeWave(EspeakEngine& engine, WaveJob& job) {
    WaveFileWriter writer(job.file, sampleRate_);
    if (!writer.isOpen()) return false;
    const double size = static_cast<double>(std::max<std::size_t>(job.text.size(), 1));
    bool failed = false;
    auto goesOn = [&] { return !quit_ && !job.cancelled && !failed; };
    forEachPiece(job.text, catalog_[job.settings.voice], [&](const std::string& voice, std::string_view text, TextSpan sentence) {
      engine.synthesize(voice, wordsPerMinute(job.settings.rate), job.settings.volume, text,
                        [&](std::span<const int16_t> samples) {
                          failed = failed || !writer.append(samples);
                          return goesOn();
                        });
      job.progress = static_cast<double>(sentence.end) / size;
      return goesOn();
    });
    return goesOn() && writer.commit();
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
    given_ = 0;
    marks_.clear();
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
  std::deque<std::shared_ptr<WaveJob>> waves_;
  uint64_t generation_ = 0;
  std::atomic<uint64_t> lastSpeech_{0};
  uint64_t given_ = 0;             // samples given to playback_ since it opened
  mutable std::deque<Mark> marks_; // sentences not yet passed, in order
  bool synthesizing_ = false;
  bool paused_ = false;
  SoundPeriods heard_;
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
