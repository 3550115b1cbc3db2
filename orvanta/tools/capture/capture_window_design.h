#pragma once

#include "ui/design.h"

namespace orvanta {

inline constexpr int kCapturePanelWidth = 172;
inline constexpr int kCapturePanelHeight = 146;

// The borderless overlay over the primary monitor, with the info panel 图片框1 at its top left.
ui::WindowDesign captureWindowDesign();

} // namespace orvanta
