/*
 * Keeps named speaker profiles as folders under `speakers` and marks the chosen one with a
 * symbolic link, `speaker`, beside them, so that switching speakers replaces only the link.
 * Listing, creating, removing, backing up and restoring run settle() along the way, which repairs
 * the link when no profile is chosen. A backup packs the profiles into one file, and restoring
 * checks that whole file before it changes anything on disk.
 */
#include "speech/recognition/speaker_profile_store.h"

#include "common/atomic_file.h"
#include "speech/recognition/speaker_profile.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>
#include <system_error>

namespace speech {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDefaultName = "默认用户";
// Names the folder and also begins the link's text, which is relative to the root.
constexpr std::string_view kLinkTarget = "speakers";
// A backup: this line, then per profile its name, a line with its profile file's size in bytes
// (0: it has learned nothing yet) and that many bytes.
constexpr std::string_view kArchiveMagic = "orvanta-speakers-1\n";
// 256 MiB, compared with the file's size before the file is read into memory.
constexpr std::uintmax_t kLargestArchive = 256u << 20;

// Cuts the next line off `in`, without its newline. When no newline is left, `in` stays as it was
// and the caller gets nothing.
std::optional<std::string_view> takeLine(std::string_view& in) {
  const auto end = in.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view line = in.substr(0, end);
  in.remove_prefix(end + 1);
  return line;
}

// The profile is a view into the archive's bytes, which have to outlive it; restore() holds them
// until it returns.
struct ArchivedProfile {
  std::string name;
  std::string_view profile; // empty: nothing learned
};

// Every profile of a backup, each checked; nullopt when anything is wrong with it.
std::optional<std::vector<ArchivedProfile>> readArchive(std::string_view in) {
  if (!in.starts_with(kArchiveMagic)) return std::nullopt;
  in.remove_prefix(kArchiveMagic.size());
  std::vector<ArchivedProfile> profiles;
  std::set<std::string> names;
  while (!in.empty()) {
    const auto name = takeLine(in);
    const auto sizeLine = takeLine(in);
    std::size_t size = 0;
    // The insert reports false for a name already seen, so a duplicate makes the archive invalid.
    if (!name || !sizeLine || !isProfileName(std::string(*name)) || !names.insert(std::string(*name)).second)
      return std::nullopt;
    const auto [end, error] = std::from_chars(sizeLine->data(), sizeLine->data() + sizeLine->size(), size);
    // The number must fill its line: "12x" stops at the x and is refused, as is a size beyond the
    // bytes left.
    if (error != std::errc() || end != sizeLine->data() + sizeLine->size() || size > in.size()) return std::nullopt;
    ArchivedProfile profile{std::string(*name), in.substr(0, size)};
    in.remove_prefix(size);
    std::string problem;
    if (!profile.profile.empty() && !parseSpeakerProfile(profile.profile, problem)) return std::nullopt;
    profiles.push_back(std::move(profile));
  }
  if (profiles.empty()) return std::nullopt;
  return profiles;
}

} // namespace

SpeakerProfileStore::SpeakerProfileStore(fs::path root) : speakers_(root / kLinkTarget), link_(root / "speaker") {}

bool SpeakerProfileStore::exists(const std::string& name) const {
  std::error_code error;
  // Links are not followed, so a link to a folder is no profile. The name is checked before it is
  // joined to the path.
  return isProfileName(name) && fs::is_directory(fs::symlink_status(speakers_ / name, error));
}

std::vector<std::string> SpeakerProfileStore::names() {
  settle();
  return listed();
}

std::vector<std::string> SpeakerProfileStore::listed() const {
  std::vector<std::string> found;
  std::error_code error;
  // When the folder cannot be opened, the iterator starts at its end and the list comes out empty.
  for (const auto& entry : fs::directory_iterator(speakers_, error)) {
    const std::string name = entry.path().filename().string();
    if (exists(name)) found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string SpeakerProfileStore::chosen() {
  std::error_code error;
  const fs::path target = fs::read_symlink(link_, error);
  // Only a link that reads `speakers/name` counts. An absolute target, or one whose folder is
  // gone, gives the empty string that settle() takes for no choice.
  if (error || target.parent_path() != fs::path(kLinkTarget)) return {};
  const std::string name = target.filename().string();
  return exists(name) ? name : std::string();
}

bool SpeakerProfileStore::settle() {
  std::error_code error;
  fs::create_directories(speakers_, error);
  const auto linkStatus = fs::symlink_status(link_, error);
  // A real folder where the link belongs becomes a profile itself: it moves under the default
  // name, with a "1" added until the name is free, and is then chosen.
  if (fs::is_directory(linkStatus)) {
    std::string name(kDefaultName);
    while (exists(name)) name += "1";
    fs::rename(link_, speakers_ / name, error);
    return !error && choose(name) == ProfileProblem::none;
  }
  // A link that leads to no profile passes both tests and is replaced by choose() below.
  if (fs::is_symlink(linkStatus) && !chosen().empty()) {
    return true;
  } else if (fs::exists(linkStatus) && !fs::is_symlink(linkStatus)) {
    return false; // something else is in the way: leave it
  }
  // No profile chosen: the first there is, else a new one.
  const std::vector<std::string> profiles = listed();
  const std::string first = profiles.empty() ? std::string(kDefaultName) : profiles.front();
  if (profiles.empty()) fs::create_directory(speakers_ / first, error);
  return choose(first) == ProfileProblem::none;
}

ProfileProblem SpeakerProfileStore::create(const std::string& name) {
  if (!isProfileName(name)) return ProfileProblem::badName;
  settle();
  std::error_code error;
  if (fs::create_directory(speakers_ / name, error)) return ProfileProblem::none;
  // The folder was not made, either because the name is taken or because the disk refused;
  // exists() tells which.
  return exists(name) ? ProfileProblem::exists : ProfileProblem::cannotWrite;
}

ProfileProblem SpeakerProfileStore::choose(const std::string& name) {
  if (!exists(name)) return ProfileProblem::notFound;
  // A new link renamed over the old one: the recognizer sees one or the other, never none.
  const fs::path fresh = link_.parent_path() / ".speaker-choosing";
  std::error_code error;
  // A link left over from an interrupted choice would make the creation below fail.
  fs::remove(fresh, error);
  fs::create_directory_symlink(fs::path(kLinkTarget) / name, fresh, error);
  if (!error) fs::rename(fresh, link_, error);
  if (!error) return ProfileProblem::none;
  fs::remove(fresh, error);
  return ProfileProblem::cannotWrite;
}

ProfileProblem SpeakerProfileStore::remove(const std::string& name) {
  settle();
  if (!exists(name)) return ProfileProblem::notFound;
  // Removing the chosen folder would leave the link dangling.
  if (name == chosen()) return ProfileProblem::inUse;
  std::error_code error;
  fs::remove_all(speakers_ / name, error);
  return error ? ProfileProblem::cannotWrite : ProfileProblem::none;
}

ProfileProblem SpeakerProfileStore::backUp(const fs::path& archive) {
  std::string out(kArchiveMagic);
  for (const std::string& name : names()) {
    std::error_code error;
    const fs::path file = speakerProfileFile(speakers_ / name);
    std::string profile;
    if (fs::exists(fs::symlink_status(file, error))) {
      auto bytes = common::readWholeFile(file);
      // A missing file is packed as size 0, but one that is there and cannot be read stops the
      // backup, so it never passes for an empty profile.
      if (!bytes) return ProfileProblem::cannotWrite;
      profile = std::move(*bytes);
    }
    // A 120-byte profile named "A" becomes the lines "A" and "120", then its bytes. Nothing
    // separates it from the next name; the reader counts.
    out += name + "\n" + std::to_string(profile.size()) + "\n" + profile;
  }
  return common::writeFileAtomically(archive, out) ? ProfileProblem::none : ProfileProblem::cannotWrite;
}

ProfileProblem SpeakerProfileStore::restore(const fs::path& archive) {
  std::error_code error;
  const auto size = fs::file_size(archive, error);
  if (error || size > kLargestArchive) return ProfileProblem::badArchive;
  const auto bytes = common::readWholeFile(archive);
  const auto profiles = bytes ? readArchive(*bytes) : std::nullopt;
  if (!profiles) return ProfileProblem::badArchive;
  // Also makes the speakers folder, since create_directory below makes one level only.
  settle();
  for (const ArchivedProfile& profile : *profiles) {
    const fs::path folder = speakers_ / profile.name;
    fs::create_directory(folder, error);
    const fs::path file = speakerProfileFile(folder);
    // Removing a file that is not there returns false without an error, so the error alone tells
    // of failure. A profile archived as empty thus loses the file it has on disk.
    const bool written = profile.profile.empty() ? (fs::remove(file, error), !error)
                                                 : common::writeFileAtomically(file, profile.profile);
    // exists() also catches a folder that could not be made above.
    if (!written || !exists(profile.name)) return ProfileProblem::cannotWrite;
  }
  settle();
  return ProfileProblem::none;
}

std::unique_ptr<SpeakerProfiles> createSpeakerProfiles() {
  // The default folder is the link itself, so its parent is the root that holds both link and
  // profiles.
  return std::make_unique<SpeakerProfileStore>(defaultProfileFolder().parent_path());
}

} // namespace speech
