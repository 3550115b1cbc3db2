/*
 * Turns clean 16 kHz mono speech into what poor equipment would deliver, keeping the number of
 * samples. Most of the work is done on doubles in 16-bit scale, rounded and limited on the way
 * out. The call and low-bitrate channels resample to the codec's rate, encode to a file held in
 * memory, decode it and resample back. The others shape the signal directly with filters,
 * clipping, echoes or noise, using fixed random seeds so that a recording gets the same treatment
 * each time.
 */
#include "tests/speech/poor_channels.h"

#include "speech/audio/butterworth.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>

namespace testing_support {
namespace {

constexpr double kRate = 16000;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

Signal toSignal(const Samples& samples) { return Signal(samples.begin(), samples.end()); }

// Limits before converting, so a sample of 40,000 becomes 32,767 instead of wrapping to a negative
// value.
Samples toSamples(const Signal& signal) {
  Samples out(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(signal[i], -32768.0, 32767.0)));
  return out;
}

double rms(const Signal& signal) {
  double power = 0;
  for (double s : signal) power += s * s;
  // The divisor is at least 1, so an empty signal has level 0 rather than 0/0.
  return std::sqrt(power / std::max<std::size_t>(signal.size(), 1));
}

// Filters in place: the high pass removes what lies below the band, the low pass what lies above
// it.
void bandPass(Signal& signal, double low, double high, int order) {
  speech::butterworth(signal, speech::Pass::High, low, order, kRate);
  speech::butterworth(signal, speech::Pass::Low, high, order, kRate);
}

// Mono float samples (full scale 1) from one rate to another, `length` of them.
std::vector<float> resampled(const std::vector<float>& in, double from, double to, std::size_t length) {
  // A few frames of room beyond the wanted length. The buffer starts as zeros, so if the converter
  // delivers fewer frames the rest is silence.
  std::vector<float> out(length + 64);
  SRC_DATA data{};
  data.data_in = in.data();
  data.input_frames = static_cast<long>(in.size());
  data.data_out = out.data();
  data.output_frames = static_cast<long>(out.size());
  data.src_ratio = to / from;
  if (int failed = src_simple(&data, SRC_SINC_BEST_QUALITY, 1))
    throw std::runtime_error(src_strerror(failed));
  out.resize(length);
  return out;
}

// A sound file held in memory, for libsndfile's virtual I/O.
struct MemoryFile {
  std::vector<char> bytes;
  // Reading and writing share this one position, as in an ordinary file.
  sf_count_t position = 0;

  static MemoryFile& of(void* user) { return *static_cast<MemoryFile*>(user); }
  static sf_count_t length(void* user) { return static_cast<sf_count_t>(of(user).bytes.size()); }
  static sf_count_t seek(sf_count_t offset, int whence, void* user) {
    auto& file = of(user);
    // Offsets count from the start, the current position or the end. The result is kept inside the
    // file, so with 100 bytes an offset of -10 from the end gives 90.
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position : length(user);
    file.position = std::clamp<sf_count_t>(base + offset, 0, length(user));
    return file.position;
  }
  static sf_count_t read(void* to, sf_count_t count, void* user) {
    auto& file = of(user);
    // Near the end fewer bytes are handed over than asked for, and the returned count tells the
    // library so.
    count = std::min(count, length(user) - file.position);
    std::memcpy(to, file.bytes.data() + file.position, static_cast<std::size_t>(count));
    file.position += count;
    return count;
  }
  static sf_count_t write(const void* from, sf_count_t count, void* user) {
    auto& file = of(user);
    auto end = static_cast<std::size_t>(file.position + count);
    // Grows the file only when writing past its end. The library also goes back to rewrite
    // headers, and those writes must replace bytes in place.
    if (end > file.bytes.size()) file.bytes.resize(end);
    std::memcpy(file.bytes.data() + file.position, from, static_cast<std::size_t>(count));
    file.position += count;
    return count;
  }
  static sf_count_t tell(void* user) { return of(user).position; }
};

// The samples (full scale 1) encoded in the format at the rate, at the compression level
// (0 best quality .. 1 smallest), and decoded again.
std::vector<float> throughCodec(const std::vector<float>& in, int rate, int format, double compression) {
  // The callbacks are given in the order in which libsndfile declares them: length, seek, read,
  // write, tell.
  SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write, MemoryFile::tell};
  MemoryFile file;
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = format;
  SNDFILE* out = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (!out) throw std::runtime_error(std::string("codec refused: ") + sf_strerror(nullptr));
  // The level has to be set before the first samples are written to have its effect on them.
  sf_command(out, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
  sf_write_float(out, in.data(), static_cast<sf_count_t>(in.size()));
  // Closing flushes the encoder and completes the header; before that the bytes are not a finished
  // file.
  sf_close(out);

  // The writer leaves the position wherever it stopped, and decoding has to begin at the header.
  file.position = 0;
  SF_INFO decodedInfo{};
  SNDFILE* back = sf_open_virtual(&io, SFM_READ, &decodedInfo, &file);
  if (!back) throw std::runtime_error(std::string("codec output unreadable: ") + sf_strerror(nullptr));
  // Sized to the input and filled with zeros: frames the codec adds at the end stay unread, and
  // missing ones are silence.
  std::vector<float> decoded(in.size(), 0.0f);
  sf_read_float(back, decoded.data(), static_cast<sf_count_t>(decoded.size()));
  sf_close(back);
  return decoded;
}

// Through a codec at a lower rate: down to it, encoded, decoded, back up to 16 kHz.
Samples throughCodecAt(const Signal& signal, int rate, int format, double compression) {
  std::vector<float> in(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i) in[i] = static_cast<float>(signal[i] / 32768.0);
  // One second is 16,000 samples here and 8,000 at a rate of 8 kHz.
  const auto length = static_cast<std::size_t>(std::lround(static_cast<double>(in.size()) * rate / kRate));
  auto coded = throughCodec(resampled(in, kRate, rate, length), rate, format, compression);
  // Asks for the original length, so the result lines up with the input sample for sample.
  auto back = resampled(coded, rate, kRate, in.size());
  Signal out(back.size());
  for (std::size_t i = 0; i < back.size(); ++i) out[i] = back[i] * 32768.0;
  return toSamples(out);
}

} // namespace

Samples telephone(const Samples& speech) {
  auto signal = toSignal(speech);
  // The band is cut at 16 kHz, before the drop to 8 kHz and the u-law coding.
  bandPass(signal, 300, 3400, 6);
  return throughCodecAt(signal, 8000, SF_FORMAT_WAV | SF_FORMAT_ULAW, 0);
}

Samples gsmCall(const Samples& speech) {
  return throughCodecAt(toSignal(speech), 8000, SF_FORMAT_WAV | SF_FORMAT_GSM610, 0);
}

Samples lowBitrateOpus(const Samples& speech) {
  // The rate is already 16 kHz, so the loss comes from the codec at its strongest compression.
  return throughCodecAt(toSignal(speech), 16000, SF_FORMAT_OGG | SF_FORMAT_OPUS, 1);
}

Samples clipped(const Samples& speech, double gainDb, double ceiling) {
  auto signal = toSignal(speech);
  double peak = 0;
  for (double s : signal) peak = std::max(peak, std::abs(s));
  // Silence has no peak to scale by and is returned as it is, which avoids dividing by zero.
  if (peak == 0) return speech;
  const double limit = ceiling * 32767;
  // At 20 dB the gain is ten times what would just reach the limit, so samples above a tenth of
  // the original peak are flattened.
  const double gain = limit * std::pow(10.0, gainDb / 20) / peak; // the peak ends gainDb above the clip
  for (double& s : signal) s = std::clamp(s * gain, -limit, limit);
  return toSamples(signal);
}

Samples inRoom(const Samples& speech, double rt60) {
  // The impulse response: the direct sound, reflections off the nearest surfaces, then a tail
  // of sparse random impulses ("velvet noise", 2,000 a second) whose level falls by 60 dB in
  // rt60 seconds, carrying about half the energy of the direct sound.
  struct Tap {
    std::size_t delay;
    double gain;
  };
  // Delays are in samples: 66 is about 4 ms, and the last, 376, is 23.5 ms, just before the tail
  // starts at 25 ms.
  std::vector<Tap> taps = {{0, 1.0}, {66, 0.55}, {117, -0.45}, {190, 0.4}, {275, 0.3}, {376, -0.25}};
  constexpr double kDensity = 2000;
  // The squared impulses add up to about density * level² * rt60 / 13.8, and the level is chosen
  // to make that 0.5. For rt60 of 0.5 s it is about 0.083.
  const double start = 0.025, tailLevel = std::sqrt(0.5 * 13.8 / (kDensity * rt60));
  std::mt19937 random(11);
  std::uniform_real_distribution<double> jitter(0, 1);
  for (double t = start; t < rt60; t += 1 / kDensity) {
    // Places one impulse at a random point in each 0.5 ms slot, which keeps the density even
    // without a regular beat.
    const double at = t + jitter(random) / kDensity;
    const double sign = jitter(random) < 0.5 ? -1 : 1;
    // The factor exp(-6.9) is about 0.001, which is the fall of 60 dB over rt60 seconds.
    taps.push_back({static_cast<std::size_t>(at * kRate), sign * tailLevel * std::exp(-6.9 * (at - start) / rt60)});
  }
  const auto dry = toSignal(speech);
  Signal wet(dry.size(), 0.0);
  // Adds a delayed, scaled copy of the speech for each tap. Echoes past the end are cut off, and a
  // tap later than the whole recording adds nothing.
  for (const auto& tap : taps)
    for (std::size_t i = tap.delay; i < wet.size(); ++i) wet[i] += tap.gain * dry[i - tap.delay];
  // Brings the result back to the level of the dry speech, so the echo is the difference and not
  // the loudness. The small floor keeps silence from dividing by zero.
  const double level = rms(dry) / std::max(rms(wet), 1e-9);
  for (double& s : wet) s *= level;
  return toSamples(wet);
}

Samples cheapHeadset(const Samples& speech) {
  auto signal = toSignal(speech);
  bandPass(signal, 200, 5000, 4);
  // Hum about 45 dB below full scale, with the odd harmonics of a rectified supply; hiss
  // 30 dB below the recording's level.
  const double hiss = rms(signal) / std::pow(10.0, 30.0 / 20);
  std::mt19937 random(5);
  std::normal_distribution<double> noise(0.0, hiss);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    signal[i] += 150 * std::sin(2 * kPi * 50 * t) + 60 * std::sin(2 * kPi * 150 * t) +
                 30 * std::sin(2 * kPi * 250 * t) + noise(random);
  }
  return toSamples(signal);
}

const std::vector<PoorChannel>& poorChannels() {
  // Built on first use and kept, so the returned reference stays valid. The two lambdas are there
  // because a function's default arguments are lost when it is stored as a callable.
  static const std::vector<PoorChannel> channels = {
      {"telephone 300-3400 Hz, u-law", telephone},
      {"GSM 6.10 call", gsmCall},
      {"Opus at its lowest bitrate", lowBitrateOpus},
      {"clipped 20 dB over", [](const Samples& s) { return clipped(s); }},
      {"room echo, RT60 0.5 s", [](const Samples& s) { return inRoom(s); }},
      {"cheap headset", cheapHeadset},
  };
  return channels;
}

} // namespace testing_support
