#pragma once
// What every window of the program calls it.

#include <string_view>

namespace orvanta {

inline constexpr std::string_view kProgramTitle = "Orvanta V9.0";

} // namespace orvanta
