/*
 * Keeps profile names in a set and remembers which one is chosen, answering with the same problem
 * codes as real storage would need. Names come out sorted and without duplicates. backUp() and
 * restore() do touch the disk, exchanging a plain list of names, while the other methods change
 * memory only.
 */
#pragma once
// Speaker profiles in memory, for logic tests. A backup file holds the names, one per line.

#include "speech/speaker_profiles.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace speech {

class FakeSpeakerProfiles : public SpeakerProfiles {
public:
  std::set<std::string> profiles{"默认用户"};
  std::string chosenName = "默认用户";
  bool writable = true;

  std::vector<std::string> names() override { return {profiles.begin(), profiles.end()}; }
  std::string chosen() override { return chosenName; }
  ProfileProblem create(const std::string& name) override {
    // A bad name is reported before a failed write, and both before a duplicate.
    if (!isProfileName(name)) return ProfileProblem::badName;
    if (!writable) return ProfileProblem::cannotWrite;
    return profiles.insert(name).second ? ProfileProblem::none : ProfileProblem::exists;
  }
  ProfileProblem choose(const std::string& name) override {
    if (!profiles.contains(name)) return ProfileProblem::notFound;
    chosenName = name;
    return ProfileProblem::none;
  }
  ProfileProblem remove(const std::string& name) override {
    // Refusing this keeps the chosen name among the profiles.
    if (name == chosenName) return ProfileProblem::inUse;
    return profiles.erase(name) ? ProfileProblem::none : ProfileProblem::notFound;
  }
  ProfileProblem backUp(const std::filesystem::path& archive) override {
    std::ofstream out(archive);
    for (const auto& name : profiles) out << name << '\n';
    // The stream is also false when the file could not be opened.
    return out ? ProfileProblem::none : ProfileProblem::cannotWrite;
  }
  ProfileProblem restore(const std::filesystem::path& archive) override {
    std::ifstream in(archive);
    std::vector<std::string> read;
    for (std::string line; std::getline(in, line);) read.push_back(line);
    // All or nothing: one bad name refuses the whole file. A missing or empty file yields no lines
    // and is refused too.
    if (read.empty() || !std::all_of(read.begin(), read.end(), isProfileName)) return ProfileProblem::badArchive;
    // Merges: with A and B present, a file holding B and C leaves A, B and C. The choice stays as
    // it was.
    profiles.insert(read.begin(), read.end());
    return ProfileProblem::none;
  }
};

} // namespace speech
