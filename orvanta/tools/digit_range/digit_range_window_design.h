/*
 * Offers the digit range window's layout, built afresh at each call.
 */
#pragma once

#include "ui/design.h"

namespace orvanta {

ui::WindowDesign digitRangeWindowDesign();

} // namespace orvanta
