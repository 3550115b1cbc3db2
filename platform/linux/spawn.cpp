/*
 * Finds programs on PATH and starts them detached from the caller. spawnDetached settles the path,
 * the argument array and the spawn settings first, then forks an intermediate process that spawns
 * the program and exits at once. Its exit code carries the outcome back to the waiting caller, and
 * the program is left without this process as its parent.
 */
#include "platform/linux/spawn.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

class SpawnSettings {
public:
  SpawnSettings() {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Standard output and error stay inherited; everything from 3 up is closed, so the program
    // holds none of the caller's files or sockets open.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // Blocked and ignored signals survive an exec, so both are reset here; the two settings count
    // only because of their flags below.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSettings() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

} // namespace

std::optional<std::string> findOnPath(const std::string& name) {
  // A name with a slash is a path already and is never searched for.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!folders.empty()) {
    size_t colon = folders.find(':');
    std::string_view folder = folders.substr(0, colon);
    // With "/a:b:/c" the rounds see "/a", then "b", which is skipped, then "/c"; after the last
    // colon the rest becomes empty and ends the loop.
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    if (!folder.starts_with('/')) continue;
    std::string candidate = std::string(folder) + "/" + name;
    struct stat st {};
    // Folders can carry the execute permission too, hence the test for a regular file.
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::nullopt;
}

bool spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return false;
  std::string program = argv.front();
  if (program.find('/') == std::string::npos) {
    auto found = findOnPath(program);
    if (!found) return false;
    program = *found;
  }
  std::vector<char*> arguments;
  // The array points into argv's own strings, which outlive the spawn; the closing null marks its
  // end.
  for (const auto& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  SpawnSettings settings; // prepared before fork: the intermediate process only spawns and exits

  pid_t intermediate = ::fork();
  if (intermediate < 0) return false;
  if (intermediate == 0) {
    pid_t child = 0;
    int error = ::posix_spawn(&child, program.c_str(), &settings.actions, &settings.attributes,
                              arguments.data(), environ);
    ::_exit(error == 0 ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(intermediate, &status, 0) < 0) {
    if (errno != EINTR) return true; // reaped elsewhere; the start itself went ahead
  }
  // An intermediate process killed by a signal counts as a failed start, as does exit code 1.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace platform
