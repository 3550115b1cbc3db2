#pragma once
// The fonts that designs name, as this desktop has them.

#include "ui/design.h"

#include <string>
#include <wx/string.h>
#include <wx/window.h>

namespace ui::wx {

// The face to draw a design's face with: the face itself where it is installed, else a face of
// the same kind that Debian ships (Ming faces for the Song faces of Windows), else empty for the
// desktop's own face.
wxString installedFace(const std::string& face);

// Gives the widget the face, size and weight the style asks for; the rest stays the widget's own.
void applyTextStyle(const TextStyle& style, wxWindow& widget);

} // namespace ui::wx
