#pragma once

#include "platform/fake/fake_journal.h"
#include "platform/registry.h"

#include <map>
#include <utility>
#include <variant>

namespace platform {

// Values in memory, keyed by (key path, value name) exactly as given.
class FakeRegistry : public Registry, public JournalingFake {
public:
  using Value = std::variant<std::string, std::uint32_t>;
  std::map<std::pair<std::string, std::string>, Value> values;
  bool succeeds = true;

  std::optional<std::string> readText(const std::string& key, const std::string& name) override {
    return read<std::string>(key, name);
  }
  std::optional<std::uint32_t> readDword(const std::string& key, const std::string& name) override {
    return read<std::uint32_t>(key, name);
  }
  bool writeText(const std::string& key, const std::string& name, const std::string& value) override {
    note("registry.writeText " + key + " " + name + " " + value);
    return write(key, name, value);
  }
  bool writeDword(const std::string& key, const std::string& name, std::uint32_t value) override {
    note("registry.writeDword " + key + " " + name + " " + std::to_string(value));
    return write(key, name, value);
  }

private:
  template <typename T>
  std::optional<T> read(const std::string& key, const std::string& name) const {
    auto it = values.find({key, name});
    if (it == values.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
  }
  bool write(const std::string& key, const std::string& name, Value value) {
    if (!succeeds) return false;
    values[{key, name}] = std::move(value);
    return true;
  }
};

} // namespace platform
