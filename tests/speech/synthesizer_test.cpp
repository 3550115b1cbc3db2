// The espeak-ng synthesizer with its real engine. Audio goes to a recording stand-in for the
// output or into WAV files; synthesizer_audio_test.cpp plays through a real PulseAudio server.

#include "speech/synthesis/espeak_synthesizer.h"

#include "tests/speech/wave_check.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include "tests/support/eventually.h"

#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing_support::readWave;
using testing_support::rootMeanSquare;
using testing_support::TempFolder;
using testing_support::WaveData;

const std::string kMandarin(speech::kMandarinVoice);
const std::string kEnglish = "English (America)";
const std::string kPinyin = "Chinese (Mandarin, latin as Pinyin)";
// About 40 s of speech in six sentences.
const std::string kLongEnglish =
    "This sentence is long enough to keep the synthesizer busy for a while. "
    "It goes on and on about nothing in particular, one word after the other. "
    "And then there is another one, just as long and just as empty as the first. "
    "The test has time to look at what happens in the middle of it all. "
    "Meanwhile the reader keeps reading, calmly and without any hurry at all. "
    "In the end nobody will remember a single word of what was said here today.";

using testing_support::eventually;

// Stands in for the audio output: keeps what it is given, hears it all at once (or never).
struct RecordingPlayback : speech::Playback {
  // Shared by the test and the playback, because the synthesizer owns the playback and the test
  // can still read the log when that is gone. The mutex guards the counters that the playback's
  // methods change; `opened` is atomic so that it can be polled without the lock.
  struct Log {
    std::mutex mutex;
    std::size_t samples = 0;
    int clears = 0;
    bool paused = false;
    bool consumes = true; // false: everything stays queued, as with a stalled device
    // Samples taken but not yet heard. It grows while `consumes` is false and drops to 0 on
    // clear().
    std::size_t queued = 0;
    std::atomic<bool> opened = false;
  };
  // Setting the flag in the constructor lets a test see the moment the synthesizer opens its
  // output.
  explicit RecordingPlayback(std::shared_ptr<Log> shared) : log(std::move(shared)) { log->opened = true; }

  // With `consumes` true, 1000 samples count as heard at once and passedSamples() rises by 1000.
  // With it false they also raise `queued`, so passedSamples() stays where it was.
  void play(std::span<const int16_t> samples) override {
    std::lock_guard lock(log->mutex);
    log->samples += samples.size();
    if (!log->consumes) log->queued += samples.size();
  }
  void pause() override { set(&Log::paused, true); }
  void resume() override { set(&Log::paused, false); }
  void clear() override {
    std::lock_guard lock(log->mutex);
    ++log->clears;
    log->queued = 0;
  }
  // Samples dropped by clear() count as passed from then on, since clear() empties `queued` but
  // leaves `samples`. With 5000 samples given and all queued this returns 0 before a clear and
  // 5000 after it.
  std::uint64_t passedSamples() const override {
    std::lock_guard lock(log->mutex);
    return log->samples - log->queued;
  }
  // Assumes 22050 samples a second, the rate the wave tests expect: 44100 queued samples are 2
  // seconds.
  double queuedSeconds() const override {
    std::lock_guard lock(log->mutex);
    return log->queued / 22050.0;
  }
  // Takes the lock through queuedSeconds(), so it must not be called with the mutex held:
  // std::mutex is not recursive.
  bool busy() const override { return queuedSeconds() > 0; }
  bool healthy() const override { return true; }

  // The pointer to member picks the flag, so pause() and resume() share one locked write.
  void set(bool Log::*flag, bool value) {
    std::lock_guard lock(log->mutex);
    (*log).*flag = value;
  }
  std::shared_ptr<Log> log;
};

class SynthesizerTest : public ::testing::Test {
protected:
  // Each playback the factory opens gets the same log, so counts carry on if the output is opened
  // again. The lambda holds its own shared_ptr and does not depend on the fixture.
  std::unique_ptr<speech::Synthesizer> makeRecorded() {
    return speech::createSynthesizer([log = log](int) { return std::make_unique<RecordingPlayback>(log); });
  }
  // Counts what the output was given, including samples still queued behind a stalled device.
  std::size_t heard() {
    std::lock_guard lock(log->mutex);
    return log->samples;
  }
  // Writes to the same file each time, and returns the samples by value, so a later call does not
  // disturb an earlier result. EXPECT is used because ASSERT cannot leave a function that returns
  // a value.
  WaveData wave(const std::string& text) {
    auto file = folder / "speech.wav";
    EXPECT_TRUE(synthesizer->speakToWave(text, file)) << text;
    return readWave(file);
  }

  std::shared_ptr<RecordingPlayback::Log> log = std::make_shared<RecordingPlayback::Log>();
  // The null output is the default here; tests that need to count samples or stall the device
  // replace it with makeRecorded().
  std::unique_ptr<speech::Synthesizer> synthesizer = speech::createSynthesizer(speech::openNullPlayback);
  TempFolder folder;
};

TEST_F(SynthesizerTest, ListsTheInstalledVoicesLedByTheMandarinVoice) {
  auto voices = synthesizer->voices();
  ASSERT_GT(voices.size(), 100u) << "espeak-ng-data installs over a hundred voices";
  EXPECT_EQ(voices.front(), kMandarin);
  // A set drops duplicates, so the sizes agree only if no description occurs twice. selectVoice()
  // takes a description, and a repeated one would be ambiguous.
  EXPECT_EQ(std::set<std::string>(voices.begin(), voices.end()).size(), voices.size()) << "descriptions are unique";
  for (const auto& name : {kEnglish, kPinyin, std::string("English (Great Britain)")})
    EXPECT_NE(std::find(voices.begin(), voices.end(), name), voices.end()) << name;
  EXPECT_EQ(speech::createSynthesizer(speech::openNullPlayback)->voices(), voices) << "the order is fixed";
}

TEST_F(SynthesizerTest, StartsAndResetsToTheDefaults) {
  EXPECT_EQ(synthesizer->voice(), kMandarin);
  EXPECT_EQ(synthesizer->rate(), 0);
  EXPECT_EQ(synthesizer->volume(), 100);

  synthesizer->selectVoice(kEnglish);
  synthesizer->setRate(-4);
  synthesizer->setVolume(35);
  EXPECT_EQ(synthesizer->voice(), kEnglish);
  // Tried while a voice other than the default is selected, so falling back to the default would
  // show as well.
  synthesizer->selectVoice("No such voice");
  EXPECT_EQ(synthesizer->voice(), kEnglish) << "an unknown description changes nothing";

  synthesizer->reset();
  EXPECT_EQ(synthesizer->voice(), kMandarin);
  EXPECT_EQ(synthesizer->rate(), 0);
  EXPECT_EQ(synthesizer->volume(), 100);
}

// Each value goes to both setters, whose ranges differ: rates run from -10 to 10 and volumes from
// 0 to 100. So 11 changes the volume alone, -1 the rate alone, and 101 neither.
TEST_F(SynthesizerTest, IgnoresRatesAndVolumesOutsideTheirRanges) {
  struct Case {
    int value;
    int rateAfter;   // starting from 3
    int volumeAfter; // starting from 50
  } cases[] = {{-10, -10, 50}, {10, 10, 10}, {0, 0, 0}, {100, 3, 100},
               {-11, 3, 50},   {11, 3, 11},  {101, 3, 50}, {-1, -1, 50}};
  for (const auto& c : cases) {
    // Sets known values before each case, because a rejected value leaves the earlier one in
    // place.
    synthesizer->setRate(3);
    synthesizer->setVolume(50);
    synthesizer->setRate(c.value);
    synthesizer->setVolume(c.value);
    EXPECT_EQ(synthesizer->rate(), c.rateAfter) << c.value;
    EXPECT_EQ(synthesizer->volume(), c.volumeAfter) << c.value;
  }
}

TEST_F(SynthesizerTest, WritesAStandardWaveOfTheSpeech) {
  for (const auto& [voice, text] : {std::pair{kMandarin, std::string("今天天气很好，我们去公园散步吧。")},
                                    std::pair{kEnglish, std::string("The weather is fine today.")}}) {
    synthesizer->selectVoice(voice);
    auto speech = wave(text);
    ASSERT_EQ(speech.error, "") << text;
    EXPECT_EQ(speech.rate, 22050);
    // The bounds are wide: they catch speech that is cut off or read by the wrong rules, not small
    // changes of timing.
    EXPECT_GT(speech.seconds(), 1.0) << text;
    EXPECT_LT(speech.seconds(), 6.0) << text;
    EXPECT_GT(rootMeanSquare(speech.samples), 1000) << text << " is not silent";
  }
}

TEST_F(SynthesizerTest, FasterRatesMakeShorterSpeech) {
  synthesizer->selectVoice(kEnglish);
  // Larger than any real duration, so the first rate passes and merely sets the measure for the
  // next.
  double previous = 1e9;
  for (int rate : {-10, -5, 0, 5, 10}) {
    synthesizer->setRate(rate);
    double seconds = wave("The quick brown fox jumps over the lazy dog.").seconds();
    // Each step has to save more than 15 percent: if one rate takes 4 s, the next must stay below
    // 3.4 s.
    EXPECT_LT(seconds, previous * 0.85) << "rate " << rate;
    previous = seconds;
  }
}

TEST_F(SynthesizerTest, LoudnessFollowsTheVolume) {
  // The root mean square grows in proportion to the amplitude, so its ratio to full volume shows
  // the scaling directly. At volume 50 it must lie between 0.45 and 0.55.
  auto loudness = [&](int volume) {
    synthesizer->setVolume(volume);
    return rootMeanSquare(wave("打开记事本").samples);
  };
  double full = loudness(100);
  EXPECT_GT(full, 1000);
  EXPECT_NEAR(loudness(50) / full, 0.5, 0.05);
  EXPECT_NEAR(loudness(20) / full, 0.2, 0.05);
  // Exact equality is sound here: a sum of squares is 0 only when every sample is 0.
  EXPECT_EQ(loudness(0), 0) << "volume 0 is silence";
}

TEST_F(SynthesizerTest, TheMandarinVoiceReadsHanziInPinyinAndLatinInEnglish) {
  // Duration serves as the fingerprint of a reading: the same text read by the same rules takes
  // nearly the same time.
  auto secondsIn = [&](const std::string& voice, const std::string& text) {
    synthesizer->selectVoice(voice);
    return wave(text).seconds();
  };
  double hanzi = secondsIn(kMandarin, "打开记事本");
  double latin = secondsIn(kMandarin, "open notepad");
  EXPECT_NEAR(hanzi, secondsIn(kPinyin, "打开记事本"), 0.02);
  EXPECT_NEAR(latin, secondsIn(kEnglish, "open notepad"), 0.02);
  // The counter-check for the line above: the two readings of the Latin text differ by more than
  // 30 ms, so a match within 20 ms tells them apart.
  EXPECT_GT(std::abs(latin - secondsIn(kPinyin, "open notepad")), 0.03) << "Latin is not read as pinyin";
  // The tolerance is wider because joining two runs may change the silence between them.
  EXPECT_NEAR(secondsIn(kMandarin, "打开记事本 open notepad"), hanzi + latin, 0.1) << "both runs are spoken";
}

TEST_F(SynthesizerTest, OddTextsMakeValidFiles) {
  // The last text holds three NUL bytes. It is built by count because a string made from a literal
  // would end at the first NUL.
  for (const std::string& text : std::vector<std::string>{"", "...!?", "。，！？", " \n\t ", std::string(3, '\0')}) {
    auto speech = wave(text);
    EXPECT_EQ(speech.error, "") << "[" << text << "]";
    EXPECT_LT(speech.seconds(), 0.5) << "[" << text << "]";
  }
}

TEST_F(SynthesizerTest, ReportsAFileThatCannotBeCreated) {
  // The parent folder does not exist, and a failed write must not create it.
  EXPECT_FALSE(synthesizer->speakToWave("hello", folder / "missing" / "speech.wav"));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  // A folder already holds the target name, so the write has to fail and leave the folder as it
  // is.
  std::filesystem::create_directory(folder / "folder.wav");
  EXPECT_FALSE(synthesizer->speakToWave("hello", folder / "folder.wav"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.wav"));
}

TEST_F(SynthesizerTest, WritesAWaveWithoutWaitingForSpeechInProgress) {
  synthesizer->speak(kLongEnglish); // about 20 s to hear on the null output
  ASSERT_TRUE(synthesizer->isSpeaking());
  EXPECT_EQ(wave("hello").error, "");
  // Catches an export that stops the reading or waits for it to finish; either would leave nothing
  // in progress here.
  EXPECT_TRUE(synthesizer->isSpeaking()) << "the reading goes on";
  synthesizer->stop();
  EXPECT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); }));
}

// Speaks two texts back to back, then each alone, and compares the sample counts. The sum may
// differ by 2 percent: with 100000 samples, by 2000.
TEST_F(SynthesizerTest, QueuesSpeechBehindWhatIsPlaying) {
  synthesizer = makeRecorded();
  synthesizer->speak("打开记事本");
  synthesizer->speak("open notepad");
  ASSERT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); }));
  std::size_t both = heard();
  // Measures a text as the growth of the running count, so the synthesizer must be idle when it is
  // called; leftover speech would be counted too.
  auto alone = [&](const std::string& text) {
    std::size_t before = heard();
    synthesizer->speak(text);
    EXPECT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); }));
    return heard() - before;
  };
  std::size_t first = alone("打开记事本"), second = alone("open notepad");
  EXPECT_NEAR(double(both), double(first + second), 0.02 * double(both)) << "both texts are spoken, neither cut";
}

TEST_F(SynthesizerTest, StopDropsCurrentAndQueuedSpeech) {
  // Measured with the fixture's first synthesizer, before makeRecorded() replaces it.
  std::size_t whole = wave(kLongEnglish).samples.size();
  // Set before the synthesizer exists, so its output is stalled from the first sample and no other
  // thread reads the flag yet.
  log->consumes = false;
  synthesizer = makeRecorded();
  synthesizer->speak(kLongEnglish);
  synthesizer->speak("and this one is queued");
  // Waits for the first samples so that stop() meets synthesis under way, not a text that has not
  // been started.
  ASSERT_TRUE(eventually([&] { return heard() > 0; }));
  synthesizer->stop();
  ASSERT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); }));
  std::size_t atStop = heard();
  EXPECT_LT(atStop, whole / 2) << "synthesis runs only a little ahead of the output";
  // Gives an engine that ignored the stop time to deliver more samples, which the next check would
  // count.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(heard(), atStop) << "nothing more is made after stop";
  EXPECT_GE(log->clears, 1);
}

TEST_F(SynthesizerTest, PauseHoldsTheOutputUntilResumeOrReset) {
  synthesizer = makeRecorded();
  // The pause below checks the flag in the log, which means something only once a playback is
  // there to receive the call.
  ASSERT_TRUE(eventually([&] { return log->opened.load(); })) << "the output opens on the engine thread";
  EXPECT_EQ(synthesizer->pause(), 0) << "nothing is spoken: nothing to hold";
  EXPECT_FALSE(log->paused);
  // From here samples stay queued, so the speech cannot finish before pause() is called.
  log->consumes = false;
  synthesizer->speak(kLongEnglish);
  EXPECT_EQ(synthesizer->pause(), 1);
  EXPECT_TRUE(log->paused);
  synthesizer->stop();
  EXPECT_TRUE(log->paused) << "stop does not resume";
  synthesizer->resume();
  EXPECT_FALSE(log->paused);
  // A second pause is set up because resume() has just lifted the first; reset() then has one of
  // its own to drop.
  synthesizer->speak(kLongEnglish);
  EXPECT_EQ(synthesizer->pause(), 1);
  synthesizer->reset();
  EXPECT_FALSE(log->paused) << "reset drops the pause";
}

// The text is at least 200000 bytes long. Stopping has to interrupt the work, since finishing it
// first would take far longer than a test should wait.
TEST_F(SynthesizerTest, HugeTextsReturnAtOnceAndStop) {
  std::string huge;
  while (huge.size() < 200'000) huge += "这是一段很长的文字, with English inside. ";
  synthesizer->speak(huge);
  EXPECT_TRUE(synthesizer->isSpeaking());
  synthesizer->stop();
  EXPECT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); }));
}

TEST_F(SynthesizerTest, SpeaksWithoutAnAudioServer) {
  // Copied before setenv, because the pointer getenv returns need not survive a change to the
  // variable.
  std::string saved = std::getenv("PULSE_SERVER") ? std::getenv("PULSE_SERVER") : "";
  setenv("PULSE_SERVER", ("unix:" + (folder / "no-server").string()).c_str(), 1);
  testing::internal::CaptureStderr();
  synthesizer = speech::createSynthesizer(); // the default output: PulseAudio, else nothing
  synthesizer->speak("hello");
  EXPECT_TRUE(synthesizer->isSpeaking());
  EXPECT_EQ(synthesizer->pause(), 1);
  synthesizer->resume();
  EXPECT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); })) << "the null output plays it out";
  // This is unique_ptr's reset, not Synthesizer::reset(): it destroys the synthesizer, so messages
  // printed while closing down are captured as well.
  synthesizer.reset();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  if (saved.empty())
    unsetenv("PULSE_SERVER");
  else
    setenv("PULSE_SERVER", saved.c_str(), 1);
}

TEST_F(SynthesizerTest, SeveralSynthesizersCanLiveSideBySide) {
  // The two select different voices, the second synthesizer first. A voice setting shared between
  // them would make it read with the pinyin voice and change its duration.
  auto second = speech::createSynthesizer(speech::openNullPlayback);
  second->selectVoice(kEnglish);
  synthesizer->selectVoice(kPinyin);
  std::thread other([&] { EXPECT_TRUE(second->speakToWave("open notepad", folder / "second.wav")); });
  double hanzi = wave("打开记事本").seconds();
  // The file is complete once the thread has ended, so it is read after the join.
  other.join();
  EXPECT_NEAR(readWave(folder / "second.wav").seconds(), 0.85, 0.05);
  EXPECT_NEAR(hanzi, 1.29, 0.05);
}

} // namespace

// Four hundred sentences keep the export busy long enough to be cancelled midway. The second,
// short export shows that the same name can be used afterwards.
TEST_F(SynthesizerTest, AnExportShowsItsProgressAndACancelledOneLeavesNoFile) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "这是第" + std::to_string(i) + "句话，用来试一试导出。";
  auto file = folder / "long.wav";
  auto job = synthesizer->exportWave(text, file);
  ASSERT_TRUE(eventually([&] { return job->progress() > 0; }));
  EXPECT_FALSE(job->result()) << "still writing";
  job->cancel();
  // Waiting comes before the look into the folder, so the writer has finished removing its work.
  EXPECT_FALSE(job->wait());
  EXPECT_EQ(job->result(), false);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "no file, and no part of one, is left";

  auto whole = synthesizer->exportWave("第一句。第二句。", file);
  EXPECT_TRUE(whole->wait());
  EXPECT_EQ(whole->progress(), 1.0);
  EXPECT_GT(readWave(file).seconds(), 1.0);
}

// Spans are byte offsets into the text, end excluded. The first sentence has seven characters of 3
// bytes, so it covers 0 to 21, and the second covers 21 to 54.
TEST_F(SynthesizerTest, SoundingFollowsTheSentenceBeingHeard) {
  const std::string first = "第一句话很短。";
  const std::string text = first + "Then the second sentence follows.";
  std::uint64_t id = synthesizer->speak(text); // the null output hears it in real time
  ASSERT_TRUE(eventually([&] { return synthesizer->sounding() == speech::SoundingSentence{id, 0, first.size()}; }));
  ASSERT_TRUE(eventually([&] {
    return synthesizer->sounding() == speech::SoundingSentence{id, first.size(), text.size()};
  })) << "the second sentence once the first is heard";
  EXPECT_EQ(synthesizer->pause(), 1);
  auto held = synthesizer->sounding();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(synthesizer->sounding(), held) << "a pause holds the sentence";
  synthesizer->stop();
  EXPECT_FALSE(synthesizer->sounding());
  // Ids grow from one speak() to the next, and a stop in between does not start them over.
  EXPECT_GT(synthesizer->speak("next"), id);
}

// A listener asks whether the output sounded while it heard something: from the first sample
// heard to the output falling silent, paused time left out.
TEST_F(SynthesizerTest, KnowsWhenItsSpeechWasHeard) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // Asks about the present moment, so it turns false as soon as the output falls silent.
  auto heardNow = [&] { return synthesizer->soundedBetween(Clock::now(), Clock::now()); };
  EXPECT_FALSE(synthesizer->soundedBetween(start - 1h, start)) << "nothing was ever heard";

  synthesizer->speak(kLongEnglish); // the null output hears it in real time
  ASSERT_TRUE(eventually(heardNow));
  EXPECT_FALSE(synthesizer->soundedBetween(start - 1h, start)) << "not before it was asked for";
  EXPECT_EQ(synthesizer->pause(), 1);
  // Leaves a little time for the sound to end before the silent stretch is marked.
  std::this_thread::sleep_for(10ms);
  const auto paused = Clock::now();
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(synthesizer->soundedBetween(paused, Clock::now())) << "a paused speech is not heard";
  synthesizer->resume();
  EXPECT_TRUE(heardNow()) << "it sounds again once resumed";
  synthesizer->stop();
  std::this_thread::sleep_for(10ms);
  const auto stopped = Clock::now();
  EXPECT_FALSE(synthesizer->soundedBetween(stopped, Clock::now())) << "silent from the stop on";
  // Asked after the stop, about a stretch that ends at the pause: earlier sound must still be
  // known once the output is silent.
  EXPECT_TRUE(synthesizer->soundedBetween(start, paused)) << "the speech before the pause is remembered";

  synthesizer->speak("short");
  ASSERT_TRUE(eventually(heardNow));
  ASSERT_TRUE(eventually([&] { return !heardNow(); })) << "silent once the output has played it out";
  EXPECT_FALSE(synthesizer->isSpeaking());
  EXPECT_TRUE(synthesizer->soundedBetween(stopped, Clock::now()));
}
