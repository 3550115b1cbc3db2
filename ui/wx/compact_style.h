#pragma once
// The look the window designs assume: their sizes are Windows metrics (9 pt text, thin button
// and entry padding), while GTK's defaults are about a third larger. Applied once, after wx starts.

namespace ui::wx {

void applyCompactStyle();

} // namespace ui::wx
