// A settings file of any bytes: reading never fails, and a written value reads back while the
// rest of a readable file keeps its encoding.
#include "common/atomic_file.h"
#include "common/ini_file.h"
#include "fuzz/fuzz_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto path = fuzzing::inputFile(data, size, "参数.ini");
  common::IniFile ini(path);
  for (const char* section : {"设置", "主窗口", "语音朗读", ""})
    for (const char* key : {"自动控制", "左边", "语速", ""}) ini.read(section, key);
  ini.problem();
  if (!ini.write("设置", "自动控制", "真 \"值\"")) std::abort();
  if (ini.read("设置", "自动控制") != "真 \"值\"") std::abort();
  auto written = common::readWholeFile(path);
  const bool hadBom = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
  if (!written || written->starts_with("\xEF\xBB\xBF") != hadBom) std::abort();
  return 0;
}
