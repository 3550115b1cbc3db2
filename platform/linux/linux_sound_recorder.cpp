/*
 * Records sound on a worker thread that moves fixed-size pieces from PulseAudio to a WAV file.
 * start() opens the input and the file before the thread exists, so those failures are reported at
 * once; later ones only set failed_, which stop() reports. A recording that broke off still counts
 * as running until stop() joins the thread.
 */
#include "platform/linux/linux_sound_recorder.h"

#include <fcntl.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kRate = 44100;
// A tenth of a second: 4410 samples, or 8820 bytes. The thread looks at stopping_ once per piece,
// so this also sets how soon a stop is noticed.
constexpr std::size_t kPieceSamples = kRate / 10;

// Creates a new file of its own in the folder: its descriptor, or -1.
int createRecordingFile(const fs::path& folder, fs::path& file) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  for (int n = 0; n < 100; ++n) {
    file = folder / ("recording-" + std::to_string(stamp) + "-" + std::to_string(n) + ".wav");
    // O_EXCL refuses an existing name, so no earlier recording is overwritten; only that refusal
    // moves on to the next number, other errors end the search.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

} // namespace

LinuxSoundRecorder::~LinuxSoundRecorder() { stop(); }

bool LinuxSoundRecorder::start() {
  if (isRecording()) return false;
  pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.fragsize = static_cast<uint32_t>(kPieceSamples * sizeof(int16_t));
  int code = 0;
  pa_simple* input = pa_simple_new(nullptr, "Orvanta", PA_STREAM_RECORD, nullptr, "recording", &format, nullptr, &attr, &code);
  if (!input) return false;

  const int fd = createRecordingFile(folder_, file_);
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* output = fd >= 0 ? sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE) : nullptr;
  if (!output) {
    if (fd >= 0) {
      std::error_code ignored;
      fs::remove(file_, ignored);
    }
    pa_simple_free(input);
    return false;
  }
  sf_command(output, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);

  // Reset before the thread starts, since it reads the one and may set the other at once.
  stopping_ = false;
  failed_ = false;
  // From here the thread alone uses and frees input and output.
  thread_ = std::thread([this, input, output] {
    std::vector<int16_t> piece(kPieceSamples);
    while (!stopping_) {
      int readError = 0;
      const auto count = static_cast<sf_count_t>(piece.size());
      if (pa_simple_read(input, piece.data(), piece.size() * sizeof(int16_t), &readError) != 0 ||
          sf_write_short(output, piece.data(), count) != count) {
        failed_ = true;
        break;
      }
    }
    pa_simple_free(input);
    if (sf_close(output) != 0) failed_ = true;
  });
  return true;
}

std::optional<Recorded> LinuxSoundRecorder::stop() {
  if (!thread_.joinable()) return std::nullopt;
  stopping_ = true;
  // After the join the file is closed and failed_ is final, including an error from closing.
  thread_.join();
  return Recorded{file_, !failed_};
}

} // namespace platform
