/*
 * Keeps typed values as INI text by putting a type prefix before each one, and reads a value back
 * only through the method of the same type. Each call builds its own IniFile on the path, so this
 * class holds no parsed state between calls.
 */
#include "platform/linux/linux_registry.h"

#include "common/ini_file.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view kText = "sz:";
constexpr std::string_view kDword = "dword:";

} // namespace

std::optional<std::string> LinuxRegistry::readText(const std::string& key, const std::string& name) {
  std::string stored = common::IniFile(file_).read(key, name);
  if (!stored.starts_with(kText)) return std::nullopt;
  return stored.substr(kText.size());
}

std::optional<std::uint32_t> LinuxRegistry::readDword(const std::string& key, const std::string& name) {
  std::string stored = common::IniFile(file_).read(key, name);
  if (!stored.starts_with(kDword)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = stored.data() + stored.size();
  auto [rest, error] = std::from_chars(stored.data() + kDword.size(), end, value, 16);
  // The digits must reach the end of the text: dword:0000001e gives 30, while dword:1x, an empty
  // rest or a number above 32 bits gives no value.
  if (error != std::errc() || rest != end) return std::nullopt;
  return value;
}

bool LinuxRegistry::writeText(const std::string& key, const std::string& name, const std::string& value) {
  return write(key, name, std::string(kText) + value);
}

bool LinuxRegistry::writeDword(const std::string& key, const std::string& name, std::uint32_t value) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(value));
  return write(key, name, std::string(kDword) + hex);
}

bool LinuxRegistry::write(const std::string& key, const std::string& name, const std::string& typedValue) {
  std::error_code ec;
  // An error here is ignored; the result comes from the write alone.
  std::filesystem::create_directories(file_.parent_path(), ec);
  return common::IniFile(file_).write(key, name, typedValue);
}

} // namespace platform
