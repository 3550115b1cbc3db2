#pragma once

#include <cstdint>

namespace platform {

// The X keysym of a Windows virtual-key code from the command editor's key list: digits,
// letters, F1-F16 and the special keys. 0 (no symbol) for any other code.
std::uint32_t keysymForVirtualKey(int virtualKey);

} // namespace platform
