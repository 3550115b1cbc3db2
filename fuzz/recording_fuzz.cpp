// A sound file of any bytes is read or refused; memory stays bounded by what the file holds
// (run with the default -rss_limit_mb).
#include "fuzz/fuzz_file.h"
#include "speech/audio/wav_reader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string error;
  speech::readRecording(fuzzing::inputFile(data, size, "recording.wav"), &error);
  return 0;
}
