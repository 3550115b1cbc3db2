#pragma once
// What training learned about one speaker: the frequency warp that fits their voice to the
// acoustic model, and a voice template for each phrase they recorded. The recognizer reads the
// chosen speaker's profile from ~/.config/orvanta/speaker/ (see speaker_profile_store.h).

#include "speech/recognition/voice_templates.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

struct SpeakerProfile {
  double warp = 1.0;
  std::vector<VoiceTemplate> templates;
};

// $XDG_CONFIG_HOME/orvanta/speaker (or ~/.config/orvanta/speaker).
std::filesystem::path defaultProfileFolder();

// The profile's file in that folder.
std::filesystem::path speakerProfileFile(const std::filesystem::path& folder);

// Nullopt when the folder holds no profile or it cannot be read; `problem` then says what is
// wrong with a profile file that is there (empty when there is none).
std::optional<SpeakerProfile> loadSpeakerProfile(const std::filesystem::path& folder, std::string* problem = nullptr);
// The profile in a profile file's bytes; nullopt, with what is wrong in `problem`, when they
// hold none or a damaged one.
std::optional<SpeakerProfile> parseSpeakerProfile(std::string_view bytes, std::string& problem);
// False when the profile cannot be written; an old profile then stays as it was.
bool saveSpeakerProfile(const std::filesystem::path& folder, const SpeakerProfile& profile);

// The cepstral mean the recognizer's normalization reached with this speaker and microphone,
// kept beside the profile so that the first phrase after a start is normalized as well as the
// later ones. Empty when the folder holds none or it is damaged.
std::vector<float> loadNormalization(const std::filesystem::path& folder);
bool saveNormalization(const std::filesystem::path& folder, const std::vector<float>& mean);

} // namespace speech
