/*
 * Declares the function that returns the command editor window's design by value.
 */
#pragma once

#include "ui/design.h"

namespace orvanta {

ui::WindowDesign commandEditorWindowDesign();

} // namespace orvanta
