#pragma once

#include "platform/registry.h"

#include <filesystem>

namespace platform {

// The values live in one INI file: a section per key path, "name=dword:0000001e" or
// "name=sz:text" per value. Text is stored in GBK, so characters GBK lacks read back as '?'.
class LinuxRegistry : public Registry {
public:
  // The usual file is UserFolders::config / "orvanta/registry.ini".
  explicit LinuxRegistry(std::filesystem::path file) : file_(std::move(file)) {}

  std::optional<std::string> readText(const std::string& key, const std::string& name) override;
  std::optional<std::uint32_t> readDword(const std::string& key, const std::string& name) override;
  bool writeText(const std::string& key, const std::string& name, const std::string& value) override;
  bool writeDword(const std::string& key, const std::string& name, std::uint32_t value) override;

private:
  bool write(const std::string& key, const std::string& name, const std::string& typedValue);

  std::filesystem::path file_;
};

} // namespace platform
