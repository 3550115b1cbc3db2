#pragma once
// The speaker profiles in folders: <root>/speakers/<name>/ holds one profile each, and
// <root>/speaker, where the recognizer and training look, is a symbolic link to the chosen one.
// Choosing replaces the link in one step. A <root>/speaker that is still a plain folder (from
// before there were several speakers) becomes the profile "默认用户".

#include "speech/speaker_profiles.h"

namespace speech {

class SpeakerProfileStore : public SpeakerProfiles {
public:
  explicit SpeakerProfileStore(std::filesystem::path root);

  std::vector<std::string> names() override;
  std::string chosen() override;
  ProfileProblem create(const std::string& name) override;
  ProfileProblem choose(const std::string& name) override;
  ProfileProblem remove(const std::string& name) override;
  ProfileProblem backUp(const std::filesystem::path& archive) override;
  ProfileProblem restore(const std::filesystem::path& archive) override;

private:
  // Makes the layout whole: a speakers folder, and the link pointing at one of its profiles.
  bool settle();
  bool exists(const std::string& name) const;
  // The profiles' names, sorted, as the folder holds them now.
  std::vector<std::string> listed() const;

  std::filesystem::path speakers_;
  std::filesystem::path link_;
};

} // namespace speech
