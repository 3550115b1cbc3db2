/*
 * Replaces a file by writing a temporary file beside it, flushing that and renaming it over the
 * target, so that a reader meets the old bytes or the new ones and not a mix. stageFile does the
 * writing and commitStagedFile the rename, which lets a caller stage first and decide later;
 * writeFileAtomically runs both. Links are resolved before anything is written, so the file behind
 * a link is replaced and the link itself stays.
 */
#include "common/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {
namespace fs = std::filesystem;

namespace {

// write may take fewer bytes than offered, so the loop drops what was taken and offers the rest:
// of 10 bytes with 4 taken, 6 remain for the next pass.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A rename is recorded in the folder, so the folder needs its own sync for the new name to survive
// a power loss. Failure is ignored because the rename has already happened.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

} // namespace

std::optional<std::string> readWholeFile(const fs::path& path) {
  // O_NONBLOCK keeps a FIFO planted at the path from hanging the program.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  // The size only sets the first allocation; the loop below reads until read reports the end, even
  // if the file has grown since fstat.
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

fs::path writeDestination(const fs::path& path) {
  constexpr int kMaxLinks = 40; // as the kernel allows
  fs::path at = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error))) return at;
    fs::path next = fs::read_symlink(at, error);
    if (error) return at;
    // A relative link counts from the folder that holds it: /a/x.ini pointing to y.ini leads to
    // /a/y.ini.
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return at; // still a link: refused as not a regular file
}

WriteRefusal writeRefusal(const fs::path& destination) {
  struct stat st {};
  if (::lstat(destination.c_str(), &st) != 0) return errno == ENOENT ? WriteRefusal::none : WriteRefusal::notARegularFile;
  if (!S_ISREG(st.st_mode)) return WriteRefusal::notARegularFile;
  // Both tests are needed: access grants root writing even to a file of mode 0444, while the mode
  // bits say nothing about who is asking.
  if ((st.st_mode & 0222) == 0 || ::access(destination.c_str(), W_OK) != 0) return WriteRefusal::readOnly;
  return WriteRefusal::none;
}

std::optional<StagedFile> stageFile(const fs::path& path, std::string_view bytes) {
  const fs::path target = writeDestination(path);
  if (writeRefusal(target) != WriteRefusal::none) return std::nullopt;
  fs::path folder = target.parent_path();
  // The temporary file lies in the target's own folder because rename cannot cross file systems.
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) return std::nullopt;
  // Keep the target's permissions; a new file gets the usual 0644 less the umask.
  struct stat st {};
  mode_t mode = 0;
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    // The umask can be read only by setting it, so it is put back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // mkstemp creates the file as 0600, hence fchmod. The fsync must come before the rename, or a
  // crash could leave the new name on incomplete data.
  bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close stands first so that it runs even when an earlier step failed.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(pattern.c_str());
    return std::nullopt;
  }
  return StagedFile{pattern, target};
}

void removeStagedLeftovers(const fs::path& path) {
  const fs::path target = writeDestination(path);
  const std::string prefix = "." + target.filename().string() + ".";
  auto isStagedCopy = [&](const std::string& name) {
    // For a.ini this matches .a.ini.Xy12Zq but not .a.ini.bak.
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) && // mkstemp's six characters
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
  };
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!isStagedCopy(it->path().filename().string())) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
      ::unlink(it->path().c_str());
  }
}

bool commitStagedFile(const StagedFile& staged) {
  if (::rename(staged.temporary.c_str(), staged.target.c_str()) != 0) {
    ::unlink(staged.temporary.c_str());
    return false;
  }
  syncFolder(staged.target.parent_path());
  return true;
}

bool writeFileAtomically(const fs::path& target, std::string_view bytes) {
  auto staged = stageFile(target, bytes);
  return staged && commitStagedFile(*staged);
}

} // namespace common
