/*
 * Declares the layout that CalendarWindow::open passes to the toolkit.
 */
#pragma once

#include "ui/design.h"

namespace orvanta {

ui::WindowDesign calendarWindowDesign();

} // namespace orvanta
