#pragma once
// A mono 16-bit PCM WAV file written while its audio is made. The samples go to a temporary
// file beside the target, which takes the target's name only when complete: a failed or
// abandoned write never leaves a torn file under that name. A link at the target is written
// through to its file; a target that is not a regular file, or is read-only, is left alone.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

namespace speech {

class WaveFileWriter {
public:
  WaveFileWriter(std::filesystem::path target, int sampleRate);
  // Removes the temporary file unless committed.
  ~WaveFileWriter();
  WaveFileWriter(const WaveFileWriter&) = delete;
  WaveFileWriter& operator=(const WaveFileWriter&) = delete;

  // False when the target is refused or the temporary file could not be created (e.g. the
  // folder does not exist).
  bool isOpen() const { return file_ != nullptr; }
  bool append(std::span<const int16_t> samples);
  // Completes the header and puts the file in place. False when any write failed.
  bool commit();

private:
  bool writeHeader();
  void discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int sampleRate_;
  std::FILE* file_ = nullptr;
  uint64_t dataBytes_ = 0;
  bool failed_ = false;
};

} // namespace speech
