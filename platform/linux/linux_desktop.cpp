#include "platform/linux/linux_desktop.h"

#include "common/atomic_file.h"

#include <glib.h>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

// The value of XDG_DESKTOP_DIR="..." in a user-dirs.dirs file: "$HOME/..." or an absolute
// path, with backslash escapes. Empty when the line is missing or unusable.
fs::path desktopFromUserDirs(const std::string& file, const fs::path& home) {
  constexpr std::string_view kKey = "XDG_DESKTOP_DIR=\"";
  size_t lineStart = 0;
  while (lineStart < file.size()) {
    size_t lineEnd = file.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = file.size();
    std::string_view line(file.data() + lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    if (!line.starts_with(kKey)) continue;
    std::string value;
    size_t i = kKey.size();
    for (; i < line.size() && line[i] != '"'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      value += line[i];
    }
    if (i == line.size()) return {}; // no closing quote
    if (value == "$HOME" || value == "$HOME/") return home;
    if (value.starts_with("$HOME/")) return home / value.substr(6);
    if (value.starts_with("/")) return value;
    return {};
  }
  return {};
}

// Desktop entry rules: an argument with a reserved character goes in double quotes, inside
// which ", `, $ and \ take a backslash.
std::string quotedArgument(const std::string& argument) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  if (!argument.empty() && argument.find_first_of(kReserved) == std::string::npos) return argument;
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// A key-file string value keeps to one line; a backslash is written doubled.
std::string keyFileString(const std::string& value) {
  std::string escaped;
  for (char c : value) {
    switch (c) {
    case '\\': escaped += "\\\\"; break;
    case '\n': escaped += "\\n"; break;
    case '\t': escaped += "\\t"; break;
    case '\r': escaped += "\\r"; break;
    default: escaped += c;
    }
  }
  if (!escaped.empty() && escaped.front() == ' ') escaped.insert(0, "\\s");
  return escaped;
}

} // namespace

std::string desktopEntryExec(const std::vector<std::string>& argv) {
  std::string exec;
  for (const auto& argument : argv) {
    if (!exec.empty()) exec += ' ';
    for (char c : quotedArgument(argument)) {
      exec += c;
      if (c == '%') exec += '%'; // "%%" is a literal percent sign, not a field code
    }
  }
  return keyFileString(exec);
}

fs::path LinuxDesktop::desktopFolder() {
  if (auto dirs = common::readWholeFile(folders_.config / "user-dirs.dirs")) {
    if (auto desktop = desktopFromUserDirs(*dirs, folders_.home); !desktop.empty()) return desktop;
  }
  return folders_.home / "Desktop";
}

fs::path LinuxDesktop::favoritesFolder() {
  fs::path favorites = folders_.home / "Favorites";
  std::error_code ec;
  fs::create_directories(favorites, ec);
  return favorites;
}

fs::path LinuxDesktop::autostartFile(const std::string& name) const {
  return folders_.config / "autostart" / (name + ".desktop");
}

bool LinuxDesktop::createAutostartEntry(const std::string& name, const fs::path& target,
                                        const std::string& description) {
  // A desktop entry is UTF-8 throughout; a path in another encoding cannot be written into one.
  for (const std::string& text : {name, target.string(), description})
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return false;
  fs::path file = autostartFile(name);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::string entry = "[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=" + keyFileString(name) + "\n"
                      "Comment=" + keyFileString(description) + "\n"
                      "Exec=" + desktopEntryExec({target.string()}) + "\n"
                      "Terminal=false\n"
                      "X-GNOME-Autostart-enabled=true\n";
  return common::writeFileAtomically(file, entry);
}

bool LinuxDesktop::deleteAutostartEntry(const std::string& name) {
  std::error_code ec;
  return fs::remove(autostartFile(name), ec);
}

bool LinuxDesktop::hasAutostartEntry(const std::string& name) {
  std::error_code ec;
  return fs::is_regular_file(autostartFile(name), ec);
}

} // namespace platform
