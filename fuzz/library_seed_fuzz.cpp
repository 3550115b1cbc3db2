// The library seed text: any text is parsed or refused with a message, and what is parsed can
// be written into a library.
#include "fuzz/fuzz_file.h"
#include "orvanta/commands/command_library.h"
#include "orvanta/commands/library_seed.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  auto parsed = orvanta::parseLibrarySeed(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.error.empty() || parsed.records.empty()) return 0;
  const auto library = fuzzing::inputFile(nullptr, 0, "命令库.vdb");
  std::filesystem::remove(library);
  if (!orvanta::createLibrary(library, parsed.records)) std::abort();
  orvanta::CommandLibrary opened;
  if (!opened.open(library).empty() || opened.recordCount() != static_cast<int>(parsed.records.size())) std::abort();
  return 0;
}
