#pragma once
// The speakers whose voices training learns: the user adds, chooses and deletes profiles, and
// backs all of them up into one file or restores them from one. One window, opened by "选择用户"
// and by "训练备份".

#include "orvanta/voice/tool_window.h"
#include "speech/speaker_profiles.h"
#include "ui/toolkit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

class SpeakerWindow : public ToolWindow {
public:
  // profilesChanged runs after the chosen profile, or what it has learned, changed: the
  // recognizer must listen with it anew.
  SpeakerWindow(ui::Toolkit& toolkit, speech::SpeakerProfiles& profiles, std::function<void()> profilesChanged)
      : toolkit_(toolkit), profiles_(profiles), profilesChanged_(std::move(profilesChanged)) {}

  void open() override;

private:
  void build();
  void fill();
  std::optional<std::string> selectedName() const;
  void useSelected();
  void deleteSelected();
  void createProfile();
  void backUp();
  void restore();
  // Says what went wrong; true when nothing did.
  bool succeeded(speech::ProfileProblem problem, const std::string& name);

  ui::Toolkit& toolkit_;
  speech::SpeakerProfiles& profiles_;
  std::function<void()> profilesChanged_;
  std::unique_ptr<ui::Window> window_;
  std::vector<std::string> names_; // in the list's order
};

} // namespace orvanta
