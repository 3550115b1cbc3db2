#pragma once

#include "ui/design.h"

#include <string_view>

namespace orvanta {

inline constexpr std::string_view kProgramTitle = "Orvanta V9.0";

// Status bar panes of the main window.
inline constexpr int kStatePane = 2;

ui::WindowDesign mainWindowDesign();

} // namespace orvanta
