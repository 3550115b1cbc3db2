#pragma once

#include "orvanta/settings/program_identity.h"
#include "ui/design.h"

namespace orvanta {

// Status bar panes of the main window.
inline constexpr int kStatePane = 2;

ui::WindowDesign mainWindowDesign();

} // namespace orvanta
