/*
 * Keeps a speaker's profile as a binary file and the normalization mean as text beside it. The
 * binary form is a magic line, the warp and the template count, then per template the phrase's
 * length and bytes, the frame count and the raw frames. Saving and parsing walk these fields in
 * the same order and have to change together. Parsing checks each length against the bytes left
 * before it uses them.
 */
#include "speech/recognition/speaker_profile.h"

#include "common/atomic_file.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>

namespace speech {
namespace {

constexpr std::string_view kFileName = "profile.bin";
constexpr std::string_view kNormalizationFile = "normalization";
constexpr std::string_view kMagic = "orvanta-speaker-1\n";
// Training chooses warps well inside these; the engine cannot start with some values outside.
constexpr double kLowestWarp = 0.5;
constexpr double kHighestWarp = 2.0;

// The value's bytes go out as they lie in memory, so T must be trivially copyable and the file
// follows this machine's byte order.
template <typename T> void put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// With too few bytes left, neither `in` nor `value` changes. The copy is by memcpy because the
// bytes may not be aligned for T.
template <typename T> bool take(std::string_view& in, T& value) {
  if (in.size() < sizeof value) return false;
  std::memcpy(&value, in.data(), sizeof value);
  in.remove_prefix(sizeof value);
  return true;
}

} // namespace

std::filesystem::path defaultProfileFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // An XDG_CONFIG_HOME that is set but empty counts as unset; without HOME the path is relative to
  // the working directory.
  std::filesystem::path base = config && *config ? std::filesystem::path(config)
                                                 : std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : ".") / ".config";
  return base / "orvanta" / "speaker";
}

std::filesystem::path speakerProfileFile(const std::filesystem::path& folder) { return folder / kFileName; }

std::optional<SpeakerProfile> loadSpeakerProfile(const std::filesystem::path& folder, std::string* problem) {
  const auto file = folder / kFileName;
  if (problem) problem->clear();
  std::error_code error;
  // The status is that of a link itself, so a dangling link goes on to be read instead of counting
  // as no profile.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return std::nullopt;
  auto bytes = common::readWholeFile(file);
  std::string why = "it cannot be read";
  auto profile = bytes ? parseSpeakerProfile(*bytes, why) : std::nullopt;
  if (!profile && problem) *problem = "the speaker profile " + file.string() + " is damaged (" + why + ")";
  return profile;
}

std::optional<SpeakerProfile> parseSpeakerProfile(std::string_view bytes, std::string& problem) {
  auto damaged = [&](const char* why) {
    problem = why;
    return std::nullopt;
  };
  if (!bytes.starts_with(kMagic)) return damaged("it is no speaker profile");
  std::string_view in(bytes);
  in.remove_prefix(kMagic.size());
  SpeakerProfile profile;
  uint32_t count = 0;
  if (!take(in, profile.warp) || !take(in, count)) return damaged("it is cut short");
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(profile.warp >= kLowestWarp && profile.warp <= kHighestWarp)) return damaged("its frequency warp is out of range");
  for (uint32_t t = 0; t < count; ++t) {
    uint32_t phraseLength = 0, frames = 0;
    if (!take(in, phraseLength) || in.size() < phraseLength) return damaged("it is cut short");
    VoiceTemplate voice{std::string(in.substr(0, phraseLength)), {}};
    in.remove_prefix(phraseLength);
    // Checked before the resize, so that a damaged count is refused before memory is set aside for
    // it.
    if (!take(in, frames) || in.size() < frames * sizeof(CepstralFrame)) return damaged("it is cut short");
    voice.cepstra.resize(frames);
    for (auto& frame : voice.cepstra) take(in, frame);
    profile.templates.push_back(std::move(voice));
  }
  return profile;
}

bool saveSpeakerProfile(const std::filesystem::path& folder, const SpeakerProfile& profile) {
  std::string out(kMagic);
  put(out, profile.warp);
  put(out, static_cast<uint32_t>(profile.templates.size()));
  for (const auto& voice : profile.templates) {
    put(out, static_cast<uint32_t>(voice.phrase.size()));
    out += voice.phrase;
    put(out, static_cast<uint32_t>(voice.cepstra.size()));
    for (const auto& frame : voice.cepstra) put(out, frame);
  }
  std::error_code ec;
  // An error here is not looked at; the write that follows decides the result.
  std::filesystem::create_directories(folder, ec);
  return common::writeFileAtomically(folder / kFileName, out);
}

std::vector<float> loadNormalization(const std::filesystem::path& folder) {
  auto text = common::readWholeFile(folder / kNormalizationFile);
  if (!text) return {};
  std::istringstream in(*text);
  std::vector<float> mean;
  for (float value = 0; in >> value;) mean.push_back(value);
  // Reading that stops before the end has met something that is no number; the whole mean is then
  // dropped, not used in part.
  return in.eof() ? mean : std::vector<float>{};
}

bool saveNormalization(const std::filesystem::path& folder, const std::vector<float>& mean) {
  std::ostringstream out;
  for (float value : mean) out << value << '\n';
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return common::writeFileAtomically(folder / kNormalizationFile, out.str());
}

} // namespace speech
