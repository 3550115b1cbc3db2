#pragma once

#include "ui/design.h"

namespace orvanta {

// The table of pairs, the boxes and buttons that add and delete rows, and the default answer.
ui::WindowDesign conversationSettingsWindowDesign();

} // namespace orvanta
