#pragma once
// wx key codes as the Windows virtual-key codes the window logic is written with.

namespace ui::wx {

// 0 for a key without a virtual-key code.
int virtualKeyOf(int wxKeyCode);

} // namespace ui::wx
