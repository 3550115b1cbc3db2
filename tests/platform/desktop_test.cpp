/*
 * Runs the Linux desktop services against a throwaway home folder, so nothing touches the real
 * user's files. The tests either write a user-dirs file and ask where the desktop folder is, or
 * create an autostart entry and read it back. Entries are checked through GLib's own key-file and
 * shell parsers and through desktop-file-validate, so a quoting mistake shows up as a wrong
 * argument list or a validation message rather than as a different string.
 */
#include "platform/linux/linux_desktop.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <glib.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using platform::LinuxDesktop;
using platform::UserFolders;
using testing_support::TempFolder;

class DesktopTest : public ::testing::Test {
protected:
  TempFolder home;
  // Built from home's path, so it has to be declared after home.
  LinuxDesktop desktop{UserFolders::inside(home.path())};

  // Replaces the whole file each time. The desktop object stays the same between cases, so they
  // pass only if a rewritten file is noticed.
  void writeUserDirs(const std::string& content) {
    fs::create_directories(home / ".config");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // code under test reads the file.
    std::ofstream(home / ".config/user-dirs.dirs") << content;
  }
};

TEST_F(DesktopTest, DesktopFolderFollowsUserDirs) {
  struct Case {
    std::string userDirs;
    fs::path expected;
  };
  // An absent, relative or unterminated value falls back to Desktop under the home folder; an
  // absolute path is taken as it stands, and "$HOME/" alone gives the home folder without a
  // trailing slash.
  const std::vector<Case> cases = {
      {"", home / "Desktop"},
      {"# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\n", home / "桌面"},
      {"XDG_DESKTOP_DIR=\"/srv/desk top\"\n", "/srv/desk top"},
      {"XDG_DESKTOP_DIR=\"$HOME/with \\\"quote\\\"\"\n", home / "with \"quote\""},
      {"XDG_DESKTOP_DIR=\"$HOME/\"\n", home.path()},
      {"XDG_DESKTOP_DIR=\"relative/path\"\n", home / "Desktop"},
      {"XDG_DESKTOP_DIR=\"$HOME/unterminated\n", home / "Desktop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userDirs);
    writeUserDirs(c.userDirs);
    EXPECT_EQ(desktop.desktopFolder(), c.expected);
  }
}

TEST_F(DesktopTest, FavoritesFolderIsCreatedOnFirstUse) {
  EXPECT_EQ(desktop.favoritesFolder(), home / "Favorites");
  EXPECT_TRUE(fs::is_directory(home / "Favorites"));
}

// The command line a desktop would run for the entry: the key-file string read by GLib's own
// parser, field codes resolved ("%%" is a percent sign), then split by shell quoting rules.
std::vector<std::string> execArguments(const fs::path& entry) {
  GKeyFile* file = g_key_file_new();
  std::vector<std::string> arguments;
  if (g_key_file_load_from_file(file, entry.c_str(), G_KEY_FILE_NONE, nullptr)) {
    gchar* exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr);
    std::string line = exec ? exec : "";
    g_free(exec);
    // Erasing one sign leaves the other at this position, and the increment steps past it, so a
    // pair is resolved once: "100%%/run" becomes "100%/run" and "%%%%" becomes "%%".
    for (size_t at = 0; (at = line.find("%%", at)) != std::string::npos; ++at) line.erase(at, 1);
    gchar** argv = nullptr;
    // A line that is empty or badly quoted fails to parse and leaves the list empty, which no
    // caller's expected target matches.
    if (g_shell_parse_argv(line.c_str(), nullptr, &argv, nullptr)) {
      for (gchar** arg = argv; *arg; ++arg) arguments.emplace_back(*arg);
      g_strfreev(argv);
    }
  }
  g_key_file_free(file);
  return arguments;
}

std::string entryValue(const fs::path& entry, const char* key) {
  GKeyFile* file = g_key_file_new();
  std::string value;
  if (g_key_file_load_from_file(file, entry.c_str(), G_KEY_FILE_NONE, nullptr)) {
    gchar* text = g_key_file_get_string(file, "Desktop Entry", key, nullptr);
    value = text ? text : "";
    g_free(text);
  }
  g_key_file_free(file);
  return value;
}

// What desktop-file-validate says about the file; empty when it finds nothing wrong.
std::string validationErrors(const fs::path& entry) {
  std::string file = entry.string();
  gchar* argv[] = {const_cast<gchar*>("desktop-file-validate"), file.data(), nullptr};
  gchar* out = nullptr;
  gchar* err = nullptr;
  gint status = 0;
  GError* error = nullptr;
  // False means the program could not be started at all; the message is copied before the error
  // that owns it is freed.
  if (!g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status, &error)) {
    std::string message = error->message;
    g_error_free(error);
    return "cannot run desktop-file-validate: " + message;
  }
  std::string report = std::string(out ? out : "") + (err ? err : "");
  g_free(out);
  g_free(err);
  // A failing exit without any output would otherwise look like a clean result.
  if (report.empty() && !g_spawn_check_wait_status(status, nullptr)) report = "exit status " + std::to_string(status);
  return report;
}

TEST_F(DesktopTest, AutostartEntryRunsExactlyTheTarget) {
  // The entry name is the same for each target, so every round after the first also checks that an
  // existing entry is replaced.
  for (std::string target : {"/opt/My Programs/Orvanta V9.0.EXE", "/opt/plain/orvanta",
                             "/opt/odd \"q\" 'q' $HOME `x` \\ 100%/run;me", "/opt/中文 目录/程序"}) {
    SCOPED_TRACE(target);
    ASSERT_TRUE(desktop.createAutostartEntry("Orvanta", target, "语音控制"));
    fs::path entry = home / ".config/autostart/Orvanta.desktop";
    // Comparing with a list of one catches a path split at its spaces as well as a wrongly escaped
    // character.
    EXPECT_EQ(execArguments(entry), std::vector<std::string>{target});
    EXPECT_EQ(entryValue(entry, "Comment"), "语音控制");
    EXPECT_EQ(entryValue(entry, "Type"), "Application");
    EXPECT_EQ(validationErrors(entry), "");
  }
}

TEST_F(DesktopTest, AutostartEntryRefusesAPathThatIsNotUtf8) {
  // Desktop entries are UTF-8 throughout: such a path cannot be written down in one.
  EXPECT_FALSE(desktop.createAutostartEntry("Orvanta", "/opt/\xd6\xd0\xce\xc4/Orvanta", "语音控制"));
  // The refusal must not leave a partly written entry behind.
  EXPECT_FALSE(desktop.hasAutostartEntry("Orvanta"));
}

TEST_F(DesktopTest, AutostartEntryLifecycle) {
  EXPECT_FALSE(desktop.hasAutostartEntry("Quenwick"));
  EXPECT_FALSE(desktop.deleteAutostartEntry("Quenwick"));

  ASSERT_TRUE(desktop.createAutostartEntry("Quenwick", "/opt/q/Quenwick", "自动关机"));
  EXPECT_TRUE(desktop.hasAutostartEntry("Quenwick"));
  EXPECT_FALSE(desktop.hasAutostartEntry("Orvanta"));

  EXPECT_TRUE(desktop.deleteAutostartEntry("Quenwick"));
  EXPECT_FALSE(desktop.hasAutostartEntry("Quenwick"));
  // Deleting reports whether there was an entry to remove, so the second call fails.
  EXPECT_FALSE(desktop.deleteAutostartEntry("Quenwick"));
}

} // namespace
