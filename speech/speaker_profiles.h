#pragma once
// The speakers whose voices training has learned: one profile each, under a name the user gives,
// and the one the recognizer listens with (training fills that one). Profiles are backed up into
// one file and restored from it.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace speech {

enum class ProfileProblem {
  none,
  badName,     // empty, too long, starting with ".", or holding "/", "\" or a control character
  exists,      // a profile of that name is there already
  notFound,    // no profile of that name
  inUse,       // the chosen profile cannot be deleted
  cannotWrite, // the profiles' folder or the backup file cannot be written
  badArchive,  // the file is no backup of profiles, or a damaged one: nothing was restored
};

// Whether the name can name a profile (it becomes a folder's name).
inline bool isProfileName(const std::string& name) {
  constexpr std::size_t kLongest = 60; // bytes: twenty hanzi
  if (name.empty() || name.size() > kLongest || name.front() == '.') return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  return true;
}

class SpeakerProfiles {
public:
  virtual ~SpeakerProfiles() = default;

  // Every profile's name, sorted; there is always at least the chosen one.
  virtual std::vector<std::string> names() = 0;
  virtual std::string chosen() = 0;
  // A new profile that has learned nothing yet.
  virtual ProfileProblem create(const std::string& name) = 0;
  // The recognizer listens with this profile from its next start.
  virtual ProfileProblem choose(const std::string& name) = 0;
  virtual ProfileProblem remove(const std::string& name) = 0;
  // Writes every profile into the file, replacing it.
  virtual ProfileProblem backUp(const std::filesystem::path& archive) = 0;
  // The archive's profiles replace those of the same names; the others stay. A damaged archive
  // restores nothing.
  virtual ProfileProblem restore(const std::filesystem::path& archive) = 0;
};

// The current user's profiles, where the recognizer of createRecognizer() finds the chosen one.
std::unique_ptr<SpeakerProfiles> createSpeakerProfiles();

} // namespace speech
