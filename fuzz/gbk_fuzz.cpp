// Any bytes survive GBK -> UTF-8 -> GBK unchanged, and the UTF-8 is valid for utf8ToGbk.
#include "common/gbk.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (common::utf8ToGbk(common::gbkToUtf8(bytes)) != bytes) std::abort();
  common::gbkToUtf8(common::utf8ToGbk(bytes)); // arbitrary bytes taken for UTF-8
  return 0;
}
