/*
 * Maps voice descriptions to list labels by exact, case-sensitive comparison; one that differs at
 * all comes back unchanged.
 */
#include "reading/voice_names.h"

namespace reading {

std::string voiceDisplayName(const std::string& description) {
  if (description == "Chinese Female Voice(SmartRead)") return "简体中文女声语音库";
  if (description == "Microsoft Simplified Chinese") return "微软中文男声语音库";
  return description;
}

} // namespace reading
