#include "speech/audio/wav_reader.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace speech {

std::vector<int16_t> toRecognizerFormat(const std::vector<float>& interleaved, int channels,
                                        int rate) {
  if (channels <= 0 || rate <= 0) return {};
  std::vector<float> mono(interleaved.size() / static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < mono.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += interleaved[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
    mono[i] = sum / static_cast<float>(channels);
  }
  if (rate != kRecognizerRate && !mono.empty()) {
    double ratio = static_cast<double>(kRecognizerRate) / rate;
    std::vector<float> resampled(static_cast<std::size_t>(std::ceil(mono.size() * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = mono.data();
    data.input_frames = static_cast<long>(mono.size());
    data.data_out = resampled.data();
    data.output_frames = static_cast<long>(resampled.size());
    data.src_ratio = ratio;
    if (src_simple(&data, SRC_SINC_FASTEST, 1) != 0) return {};
    resampled.resize(static_cast<std::size_t>(data.output_frames_gen));
    mono = std::move(resampled);
  }
  std::vector<int16_t> samples(mono.size());
  std::transform(mono.begin(), mono.end(), samples.begin(), [](float v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  });
  return samples;
}

std::optional<std::vector<int16_t>> readRecording(const std::filesystem::path& file,
                                                  std::string* error) {
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  if (!sound) {
    if (error) *error = file.string() + ": " + sf_strerror(nullptr);
    return std::nullopt;
  }
  std::vector<float> frames(static_cast<std::size_t>(info.frames) *
                            static_cast<std::size_t>(info.channels));
  sf_count_t read = sf_readf_float(sound, frames.data(), info.frames);
  sf_close(sound);
  frames.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) *
                static_cast<std::size_t>(info.channels));
  return toRecognizerFormat(frames, info.channels, info.samplerate);
}

bool writeRecording(const std::filesystem::path& file, const std::vector<int16_t>& samples) {
  SF_INFO info{};
  info.samplerate = kRecognizerRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sound) return false;
  auto written = sf_write_short(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
  return sf_close(sound) == 0 && written == static_cast<sf_count_t>(samples.size());
}

} // namespace speech
