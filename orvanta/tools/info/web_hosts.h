#pragma once
// The hosts of the outside services the program links to. Paths and queries belong to the
// windows that use them.

#include <string_view>

namespace orvanta::hosts {

inline constexpr std::string_view kSpeechVendor = "http://download.microsoft.com";
inline constexpr std::string_view kMirror1 = "http://down.orvanta.cn";
inline constexpr std::string_view kMirror2 = "http://soft.orvanta.cn";
inline constexpr std::string_view kVoiceDownloads = "http://voice.orvanta.cn";

} // namespace orvanta::hosts
