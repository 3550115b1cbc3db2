/*
 * Declares the function that returns the read-aloud window's design by value.
 */
#pragma once

#include "ui/design.h"

namespace orvanta {

ui::WindowDesign readAloudWindowDesign();

} // namespace orvanta
