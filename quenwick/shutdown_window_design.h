#pragma once

#include "ui/design.h"

namespace quenwick {

// Its menu "控制" is also the tray icon's pop-up menu.
ui::WindowDesign shutdownWindowDesign();

} // namespace quenwick
