/*
 * Turns audio files or float buffers into the recognizer's mono 16-bit samples, and writes such
 * samples back to a file. Both ways in share RecognizerFormat: add() averages the channels,
 * resamples if the rate differs, and appends to samples. readRecording() checks the header, then
 * feeds it chunk by chunk, while toRecognizerFormat() hands over everything in one call. The final
 * piece must be marked as last, or the resampler keeps back the end of the sound.
 */
#include "speech/audio/wav_reader.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace speech {
namespace {

// Recordings outside these bounds are refused rather than read: a header that claims them is
// damaged or lying, and honouring it could take all the memory there is.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
constexpr int kMostChannels = 64;
constexpr sf_count_t kLongestSeconds = 3600;
constexpr std::size_t kChunkFrames = 16384;

// Mixes interleaved float frames down to mono and resamples them to 16 kHz piece by piece, so
// that memory follows the audio handed in.
class RecognizerFormat {
public:
  RecognizerFormat(int channels, int rate)
      : channels_(static_cast<std::size_t>(channels)), ratio_(static_cast<double>(kRecognizerRate) / rate) {
    // A recording already at 16 kHz gets no resampler and skips that step. A constructor can't
    // return an error, so a failed creation is kept in failed_ for add() to report.
    int error = 0;
    if (rate != kRecognizerRate) resampler_.reset(src_new(SRC_SINC_FASTEST, 1, &error));
    failed_ = rate != kRecognizerRate && !resampler_;
  }

  // False when the resampler failed.
  bool add(const float* interleaved, std::size_t frames, bool last) {
    if (failed_) return false;
    mono_.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
      float sum = 0;
      for (std::size_t c = 0; c < channels_; ++c) sum += interleaved[i * channels_ + c];
      // The average, unlike the sum, stays in range: 0.5 and 0.25 give 0.375.
      mono_[i] = sum / static_cast<float>(channels_);
    }
    if (!resampler_) {
      append(mono_.data(), frames);
      return true;
    }
    SRC_DATA data{};
    data.data_in = mono_.data();
    data.input_frames = static_cast<long>(frames);
    data.src_ratio = ratio_;
    data.end_of_input = last ? 1 : 0;
    // Sized for at least a full chunk, so a last piece with no frames still has room for what the
    // resampler held back. From 48 kHz, 16384 frames make 5461.3, so the buffer holds 5462 + 16 =
    // 5478.
    const double most = static_cast<double>(std::max(frames, kChunkFrames)) * ratio_;
    resampled_.resize(static_cast<std::size_t>(std::ceil(most)) + 16);
    for (;;) {
      data.data_out = resampled_.data();
      data.output_frames = static_cast<long>(resampled_.size());
      // Sets failed_ and returns false, so that later calls fail as well.
      if (src_process(resampler_.get(), &data) != 0) return !(failed_ = true);
      append(resampled_.data(), static_cast<std::size_t>(data.output_frames_gen));
      data.data_in += data.input_frames_used;
      data.input_frames -= data.input_frames_used;
      // One call may not use up all input. The last piece also goes on until no more output comes,
      // which empties the resampler.
      if (data.input_frames == 0 && (!last || data.output_frames_gen == 0)) return true;
    }
  }

  std::vector<int16_t> samples;

private:
  struct Deleter {
    void operator()(SRC_STATE* state) const { src_delete(state); }
  };

  // Resampling can overshoot full scale, and the clamp keeps the conversion from overflowing. 1.0
  // becomes 32767, -1.0 becomes -32767 and 0.5 becomes 16384.
  void append(const float* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      samples.push_back(static_cast<int16_t>(std::lround(std::clamp(values[i], -1.0f, 1.0f) * 32767.0f)));
  }

  std::size_t channels_;
  double ratio_;
  std::unique_ptr<SRC_STATE, Deleter> resampler_;
  bool failed_ = false;
  std::vector<float> mono_;
  std::vector<float> resampled_;
};

} // namespace

std::vector<int16_t> toRecognizerFormat(const std::vector<float>& interleaved, int channels, int rate) {
  if (channels <= 0 || rate <= 0) return {};
  RecognizerFormat format(channels, rate);
  // Rounds down, dropping an incomplete frame at the end: 7 values in 2 channels are 3 frames.
  std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
  return format.add(interleaved.data(), frames, true) ? std::move(format.samples) : std::vector<int16_t>{};
}

std::optional<std::vector<int16_t>> readRecording(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = file.string() + ": " + why;
    return std::nullopt;
  };
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  if (!sound) return fail(sf_strerror(nullptr));
  // From here on every return closes the file.
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> closer(sound, sf_close);
  if (info.samplerate < kLowestRate || info.samplerate > kHighestRate)
    return fail("a sample rate of " + std::to_string(info.samplerate) + " Hz is not plausible (" +
                std::to_string(kLowestRate) + " to " + std::to_string(kHighestRate) + " Hz are read)");
  if (info.channels < 1 || info.channels > kMostChannels)
    return fail(std::to_string(info.channels) + " channels are not plausible (at most " +
                std::to_string(kMostChannels) + ")");
  // Counted in frames at the file's own rate: at 48 kHz an hour is 172800000.
  const sf_count_t longest = kLongestSeconds * info.samplerate;
  if (info.frames > longest)
    return fail("the file claims to last longer than " + std::to_string(kLongestSeconds / 60) + " minutes");

  RecognizerFormat format(info.channels, info.samplerate);
  // Allocated only after the channel check, which limits it to 16384 * 64 floats.
  std::vector<float> chunk(kChunkFrames * static_cast<std::size_t>(info.channels));
  sf_count_t total = 0;
  for (;;) {
    sf_count_t read = sf_readf_float(sound, chunk.data(), static_cast<sf_count_t>(kChunkFrames));
    if (read < 0) read = 0;
    total += read;
    // Counts what was really read, since the header may state fewer frames than follow.
    if (total > longest)
      return fail("the recording lasts longer than " + std::to_string(kLongestSeconds / 60) + " minutes");
    // A short read marks the end. A file of exactly 32768 frames gives two full chunks and then an
    // empty one, which still has to reach add() as the last.
    bool last = read < static_cast<sf_count_t>(kChunkFrames);
    if (!format.add(chunk.data(), static_cast<std::size_t>(read), last))
      return fail("the audio could not be resampled");
    if (last) break;
  }
  return std::move(format.samples);
}

bool writeRecording(const std::filesystem::path& file, const std::vector<int16_t>& samples) {
  SF_INFO info{};
  info.samplerate = kRecognizerRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sound) return false;
  auto written = sf_write_short(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
  // Closing comes first, so it happens even after a short write; it can fail too when the file is
  // completed.
  return sf_close(sound) == 0 && written == static_cast<sf_count_t>(samples.size());
}

} // namespace speech
