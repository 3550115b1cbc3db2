#pragma once

#include "ui/design.h"

#include <string>

namespace orvanta {

// The strip's background colour, RGB(177, 213, 244): cut away, so only the controls are seen.
inline constexpr int kWeatherKeyColour = 0xF4D5B1;

ui::WindowDesign weatherWindowDesign();

// The strip's outline as a picture in the key colour with the controls' places in another: with
// the city list or without it.
std::string weatherWindowShape(bool withCityList);

} // namespace orvanta
