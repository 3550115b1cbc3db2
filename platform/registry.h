#pragma once
// A per-user store of typed values under key paths such as "Orvanta\Lumetra", kept the way the
// Windows registry keeps them.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Registry {
public:
  virtual ~Registry() = default;

  // nullopt when the value is missing or holds the other type.
  virtual std::optional<std::string> readText(const std::string& key, const std::string& name) = 0;
  virtual std::optional<std::uint32_t> readDword(const std::string& key, const std::string& name) = 0;

  // Creates the key when needed and replaces the value whatever its type was.
  virtual bool writeText(const std::string& key, const std::string& name, const std::string& value) = 0;
  virtual bool writeDword(const std::string& key, const std::string& name, std::uint32_t value) = 0;
};

} // namespace platform
