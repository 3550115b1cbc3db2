/*
 * Says a phrase in each configured voice and decodes the audio against a phrase list, giving one
 * recognition per voice. The first hearing loads the engine and the decoder, plays the warm-up
 * sentences in each voice and stores the mean reached. Later hearings start each voice from its
 * stored mean, so a result does not hang on what was heard before. The decoder's phrase list and
 * mean are shared by all calls, so calls must not overlap.
 */
#include "speech/hearing/phrase_hearing.h"

#include "speech/audio/wav_reader.h"
#include "speech/pronunciation/utf8_text.h"

#include <algorithm>

namespace speech {
namespace {

// What the decoder hears in a voice before the phrases, so that its cepstral mean has settled
// on that voice as in a session where the speaker has talked before giving a command.
const std::vector<std::string> kWarmUp = {"我们明天上午一起去图书馆看书", "这家饭店的菜做得非常好吃",
                                          "请你帮我把这封信寄出去"};

constexpr std::size_t kFeedSamples = 320;
constexpr double kPauseSeconds = 0.3; // silence around a saying, as a microphone hears it

bool hasHanzi(const std::string& text) {
  auto characters = utf8Characters(text);
  return std::any_of(characters.begin(), characters.end(), [](const auto& c) { return isHanzi(codePoint(c)); });
}

} // namespace

const std::vector<HearingVoice>& defaultHearingVoices() {
  static const std::vector<HearingVoice> voices = {{"cmn-latn-pinyin", 50, 140}, {"cmn-latn-pinyin+f3", 60, 140}, {"cmn-latn-pinyin+m3", 40, 140}};
  return voices;
}

PhraseHearing::PhraseHearing(std::vector<HearingVoice> voices, RecognizerSettings settings)
    : voices_(std::move(voices)), settings_(std::move(settings)) {}

PhraseHearing::~PhraseHearing() = default;

bool PhraseHearing::ready() {
  if (!tried_) {
    // Set before the attempt, so that a failed load is remembered too: later calls return false at
    // once instead of loading again.
    tried_ = true;
    // A failure halfway can leave a decoder with fewer means than voices. Dropping the decoder
    // keeps ready() false, so hear() never indexes means_ past its end.
    if (!settle()) decoder_.reset();
  }
  return decoder_ != nullptr;
}

std::vector<int16_t> PhraseHearing::say(const std::string& text, const HearingVoice& voice) {
  std::vector<float> samples;
  engine_->synthesize(voice.voice, voice.wordsPerMinute, 100, text, [&](std::span<const int16_t> piece) {
    // Scales 16-bit samples to the range from -1 up to just under 1: -32768 becomes -1.0 and 16384
    // becomes 0.5.
    for (int16_t s : piece) samples.push_back(static_cast<float>(s) / 32768.0f);
    return true;
  }, voice.pitch);
  auto said = toRecognizerFormat(samples, 1, engine_->sampleRate());
  // Returned without the silence around it, because settle() knows a failed synthesis by the empty
  // result.
  if (said.empty()) return said;
  const auto pause = static_cast<std::size_t>(kPauseSeconds * kRecognizerRate);
  said.insert(said.begin(), pause, 0);
  said.resize(said.size() + pause, 0);
  return said;
}

// Hears the warm-up in each voice from the model's starting mean and keeps the mean reached.
bool PhraseHearing::settle() {
  engine_ = std::make_unique<EspeakEngine>();
  if (engine_->sampleRate() == 0) return false;
  std::string error;
  decoder_ = PhraseDecoder::create(settings_, kChinese, &error);
  if (!decoder_) return false;
  decoder_->setPhrases(kWarmUp);
  for (const auto& voice : voices_) {
    for (const auto& sentence : kWarmUp) {
      auto audio = say(sentence, voice);
      if (audio.empty()) return false;
      // Feeds in small pieces, the last one shorter: 700 samples go as 320, 320 and 60.
      for (std::size_t at = 0; at < audio.size(); at += kFeedSamples)
        decoder_->feed(audio.data() + at, std::min(kFeedSamples, audio.size() - at));
    }
    decoder_->finish();
    // Read only after the voice's last sentence is finished, and pushed in voice order, since
    // hear() pairs means_[v] with voices_[v]. The restart that follows keeps the next voice from
    // beginning at this one's mean.
    means_.push_back(decoder_->decoder().normalization());
    decoder_->decoder().restartNormalization();
  }
  return true;
}

std::vector<Recognition> PhraseHearing::hear(const std::string& said, const std::vector<std::string>& phrases) {
  std::vector<Recognition> heard;
  if (!hasHanzi(said) || !ready()) return heard;
  // Compared in order, so the same phrases in another order are set anew; an unchanged list costs
  // only the comparison.
  if (phrases != phrases_) {
    decoder_->setPhrases(phrases);
    phrases_ = phrases;
  }
  for (std::size_t v = 0; v < voices_.size(); ++v) {
    decoder_->decoder().startNormalizationAt(means_[v]);
    heard.push_back(decoder_->recognize(say(said, voices_[v]), false));
  }
  return heard;
}

std::vector<std::string> PhraseHearing::heardAs(const std::string& said, const std::vector<std::string>& phrases) {
  std::vector<std::string> others;
  for (const auto& heard : hear(said, phrases))
    if (!heard.phrase.empty() && heard.phrase != said &&
        std::find(others.begin(), others.end(), heard.phrase) == others.end())
      others.push_back(heard.phrase);
  return others;
}

} // namespace speech
