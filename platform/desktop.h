#pragma once
// The user's own folders and the programs started when the user logs in.

#include <filesystem>
#include <string>

namespace platform {

class Desktop {
public:
  virtual ~Desktop() = default;

  virtual std::filesystem::path desktopFolder() = 0;
  // Created when it does not exist yet.
  virtual std::filesystem::path favoritesFolder() = 0;

  // The entry `name` starts `target` at login; `description` is shown with it. An existing
  // entry of that name is replaced. True when the entry was written.
  virtual bool createAutostartEntry(const std::string& name, const std::filesystem::path& target,
                                    const std::string& description) = 0;
  // True when the entry existed and was removed.
  virtual bool deleteAutostartEntry(const std::string& name) = 0;
  virtual bool hasAutostartEntry(const std::string& name) = 0;
};

} // namespace platform
