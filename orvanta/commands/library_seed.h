#pragma once
// The library that ships with the program, kept as a tab-separated text: one line per record,
// columns ordinal, then the nine fields in table order, then a remark; '#' starts a comment.

#include "orvanta/commands/command_record.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct ParsedSeed {
  std::vector<CommandRecord> records;
  std::string error; // empty when the whole text was read
};

ParsedSeed parseLibrarySeed(std::string_view text);

// Creates the library file from the seed file. Returns an empty text on success, otherwise a
// message for the user. Never touches an existing library.
std::string createLibraryFromSeed(const std::filesystem::path& library, const std::filesystem::path& seed);

} // namespace orvanta
