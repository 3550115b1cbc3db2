#pragma once

#include "ui/design.h"

namespace orvanta {

inline constexpr int kConversationWideWidth = 452;
// Narrow, the window ends before the list of questions.
inline constexpr int kConversationNarrowWidth = 300;

// What was heard and the answer, the stored questions beside them, and the buttons.
ui::WindowDesign conversationWindowDesign();

} // namespace orvanta
