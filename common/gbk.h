#pragma once
// Conversion between GBK (code page 936), the encoding of the settings files on disk, and
// UTF-8, the encoding of all text in memory. GBK -> UTF-8 -> GBK gives back the same bytes for
// any input: bytes that are not valid GBK travel as private-use characters U+F780..U+F7FF.

#include <string>
#include <string_view>

namespace common {

std::string gbkToUtf8(std::string_view gbk);

// Characters that GBK cannot hold, and malformed UTF-8, become '?'.
std::string utf8ToGbk(std::string_view utf8);

} // namespace common
