#pragma once
// Paints a drawing (ui/draw_list.h) onto a device context, in order.

#include "ui/draw_list.h"

#include <wx/dc.h>

namespace ui::wx {

void paintDrawList(wxDC& dc, const DrawList& drawing);

} // namespace ui::wx
