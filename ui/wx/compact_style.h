#pragma once
// The look the window designs assume: their sizes are Windows metrics (9 pt text, thin button
// and entry padding), while GTK's defaults are about a third larger. Applied once, after wx starts.

class wxWindow;

namespace ui::wx {

void applyCompactStyle();

// Lets the caption of a check box or radio button wrap onto a second line, as Windows draws one
// that is too long for its box, instead of GTK asking for more width than the design gives.
void wrapButtonCaption(wxWindow& button);

} // namespace ui::wx
