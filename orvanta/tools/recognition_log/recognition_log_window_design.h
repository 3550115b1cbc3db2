/*
 * Declares the layout that RecognitionLogWindow::build creates its window from.
 */
#pragma once

#include "ui/design.h"

namespace orvanta {

ui::WindowDesign recognitionLogWindowDesign();

} // namespace orvanta
