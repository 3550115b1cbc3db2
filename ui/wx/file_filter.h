#pragma once
// File dialog filters: the Windows syntax "文本文件(*.txt)|*.txt|所有文件(*.*)|*.*" as a wx
// wildcard. GTK matches patterns literally and case-sensitively, so "*.*" becomes "*" (Windows
// means every file by it) and "*.txt" gains "*.TXT".

#include <string>

namespace ui::wx {

std::string toWxWildcard(const std::string& windowsFilter);

} // namespace ui::wx
