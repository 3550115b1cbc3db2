// A command library file of any bytes: opened or refused with a message, and every record of an
// opened one reads.
#include "fuzz/fuzz_file.h"
#include "orvanta/commands/command_library.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  orvanta::CommandLibrary library;
  if (!library.open(fuzzing::inputFile(data, size, "命令库.vdb")).empty() && !library.isOpen()) return 0;
  library.phrases();
  for (int k = 1; k <= library.recordCount(); ++k) {
    library.goTo(k);
    library.readRecord();
  }
  return 0;
}
