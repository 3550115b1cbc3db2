#pragma once
// How the read-aloud windows name a voice in their voice lists.

#include <string>

namespace reading {

// Two well-known Chinese voices get a Chinese name; any other voice shows its description.
std::string voiceDisplayName(const std::string& description);

} // namespace reading
