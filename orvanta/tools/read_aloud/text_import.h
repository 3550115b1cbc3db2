#pragma once
// Reading a text file for the read-aloud window: UTF-8 (with or without a byte order mark) or
// GBK, up to a size the edit box handles well. A file that cannot be taken is refused with the
// reason, never taken in part.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

inline constexpr std::uintmax_t kMaxImportBytes = 4 * 1024 * 1024;

struct ImportedText {
  std::string text;    // UTF-8
  std::string problem; // why the file was not taken, for the user; empty when it was
};

ImportedText importTextFile(const std::filesystem::path& file);

// The bytes as UTF-8 text: UTF-8 when they are valid UTF-8 (a leading byte order mark
// dropped), otherwise GBK. nullopt when they are neither, or hold a zero byte (not a text).
std::optional<std::string> decodeText(std::string_view bytes);

} // namespace orvanta
