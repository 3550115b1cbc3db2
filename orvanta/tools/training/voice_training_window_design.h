#pragma once

#include "ui/design.h"

namespace orvanta {

// The record button's caption while no take is being recorded.
inline constexpr const char* kRecordCaption = "录音";

ui::WindowDesign voiceTrainingWindowDesign();

} // namespace orvanta
