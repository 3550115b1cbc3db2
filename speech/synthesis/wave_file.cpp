/*
 * Writes samples to a temporary file and renames it to the target at commit. The constructor
 * writes a header with a data size of zero, append adds samples behind it, and commit rewrites the
 * header with the final sizes. A failed write is remembered in failed_, after which append and
 * commit return false. A file_ still open in the destructor means nothing was committed, so the
 * temporary file goes.
 */
#include "speech/synthesis/wave_file.h"

#include "common/atomic_file.h"

#include <array>
#include <bit>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace speech {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are written in host order");

// The RIFF size field is 32 bits wide and holds the data size plus 36, so the data must leave room
// for those.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

void put32(std::array<unsigned char, 44>& header, std::size_t at, uint32_t value) {
  // Lowest byte first: 16000, which is 0x3E80, becomes 80 3E 00 00.
  for (int k = 0; k < 4; ++k) header[at + k] = static_cast<unsigned char>(value >> (8 * k));
}
void put16(std::array<unsigned char, 44>& header, std::size_t at, uint16_t value) {
  header[at] = static_cast<unsigned char>(value);
  header[at + 1] = static_cast<unsigned char>(value >> 8);
}

// Creates a new file beside the target, named after it; returns its descriptor or -1.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < 10; ++attempt) {
    temporary = target;
    temporary += ".part" + std::to_string(random());
    // O_EXCL makes a name already taken fail with EEXIST, which leads to another try; other errors
    // end the search at once.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

} // namespace

WaveFileWriter::WaveFileWriter(std::filesystem::path target, int sampleRate)
    : target_(common::writeDestination(target)), sampleRate_(sampleRate) {
  if (common::writeRefusal(target_) != common::WriteRefusal::none) return;
  int fd = createTemporary(target_, temporary_);
  if (fd < 0) return;
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    ::close(fd);
    discard();
    return;
  }
  failed_ = !writeHeader();
}

WaveFileWriter::~WaveFileWriter() {
  if (file_) {
    std::fclose(file_);
    discard();
  }
}

bool WaveFileWriter::append(std::span<const int16_t> samples) {
  if (!file_ || failed_) return false;
  if (dataBytes_ + samples.size_bytes() > kMaxDataBytes ||
      std::fwrite(samples.data(), sizeof(int16_t), samples.size(), file_) != samples.size()) {
    // After a short write the file may hold more than dataBytes_ counts, so no later call may
    // succeed.
    failed_ = true;
    return false;
  }
  dataBytes_ += samples.size_bytes();
  return true;
}

bool WaveFileWriter::writeHeader() {
  std::array<unsigned char, 44> header{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                       'f', 'm', 't', ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       0,   0,   0,   0,   0, 0, 0, 0, 'd', 'a', 't', 'a'};
  put32(header, 4, static_cast<uint32_t>(36 + dataBytes_));
  put32(header, 16, 16);                                     // size of the format chunk
  put16(header, 20, 1);                                      // PCM
  put16(header, 22, 1);                                      // mono
  put32(header, 24, static_cast<uint32_t>(sampleRate_));
  put32(header, 28, static_cast<uint32_t>(sampleRate_) * 2); // bytes per second
  put16(header, 32, 2);                                      // bytes per frame
  put16(header, 34, 16);                                     // bits per sample
  put32(header, 40, static_cast<uint32_t>(dataBytes_));
  // Goes back to the end so that samples appended next do not overwrite the header.
  return std::fseek(file_, 0, SEEK_SET) == 0 && std::fwrite(header.data(), 1, header.size(), file_) == header.size() &&
         std::fseek(file_, 0, SEEK_END) == 0;
}

bool WaveFileWriter::commit() {
  if (!file_) return false;
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  bool written = !failed_ && writeHeader() && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
  bool closed = std::fclose(file_) == 0;
  // Cleared even on failure: fclose has released the stream, and the destructor must not close it
  // again.
  file_ = nullptr;
  std::error_code error;
  if (written && closed) std::filesystem::rename(temporary_, target_, error);
  if (!written || !closed || error) {
    discard();
    return false;
  }
  return true;
}

void WaveFileWriter::discard() {
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

} // namespace speech
