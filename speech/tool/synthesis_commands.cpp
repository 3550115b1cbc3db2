/*
 * Speaks text, writes it to a WAV file or lists the voices, each as a subcommand over a
 * speech::Synthesizer. say and wav share one path: create the synthesizer, apply the voice, rate
 * and volume options, then speak. Options are checked before any text is spoken or file touched,
 * and a wrong one gives status 2. voices and wav open the synthesizer with the null playback,
 * since they have nothing to play.
 */
#include "speech/tool/synthesis_commands.h"

#include "common/atomic_file.h"
#include "common/lenient_number.h"
#include "speech/synthesis/espeak_synthesizer.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace speech_tool {
namespace {

// Shared by say and wav, because both pass their arguments to applyVoiceOptions, which reads
// exactly these three names.
const std::vector<OptionSpec> kVoiceOptions = {
    {"--voice", "NAME", "voice: its number or description from \"voices\", or a unique part\n"
                        "                      of the description (any case); default: the Mandarin voice"},
    {"--rate", "R", "speaking rate -10 (slowest) .. 10 (fastest); default 0"},
    {"--volume", "V", "volume 0 .. 100; default 100"},
};

// Changes only the ASCII letters. The bytes of UTF-8 characters beyond ASCII lie outside A to Z
// and pass through unchanged, so Chinese descriptions stay intact.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

// Reads the text as a number, prints that number and compares, so that leftovers the lenient
// reading would tolerate are refused: "5x" does not come back as "5x". One leading plus is allowed
// for, so "+5" is compared as "5". Empty text is refused first.
bool isWholeNumber(const std::string& text) {
  return !text.empty() && common::numberToText(common::textToInt(text)) == (text[0] == '+' ? text.substr(1) : text);
}

// The voice the user named, or an error message.
std::optional<std::string> resolveVoice(const std::vector<std::string>& voices, const std::string& name,
                                        std::string& error) {
  // An exact name comes before everything else, so a voice whose whole description is a number can
  // still be chosen by it.
  if (std::find(voices.begin(), voices.end(), name) != voices.end()) return name;
  if (isWholeNumber(name)) {
    int index = common::textToInt(name);
    // Numbers count from 0, as listVoices prints them. A number out of range is an error and is
    // not searched for as part of a description.
    if (index >= 0 && static_cast<std::size_t>(index) < voices.size()) return voices[static_cast<std::size_t>(index)];
    error = "there is no voice number " + name;
    return std::nullopt;
  }
  std::vector<std::string> matches;
  for (const auto& voice : voices)
    if (lower(voice).find(lower(name)) != std::string::npos) matches.push_back(voice);
  // A part of a description counts only when a single voice contains it; guessing among several
  // could pick the wrong one silently.
  if (matches.size() == 1) return matches.front();
  // matches[1] exists in the last branch because sizes 0 and 1 have been dealt with by then.
  error = matches.empty() ? "no voice matches \"" + name + "\""
                          : "\"" + name + "\" matches " + std::to_string(matches.size()) +
                                " voices, e.g. \"" + matches[0] + "\" and \"" + matches[1] + "\"";
  return std::nullopt;
}

// Applies --voice, --rate and --volume; false (after printing why) when one is wrong.
bool applyVoiceOptions(speech::Synthesizer& synthesizer, const Arguments& arguments) {
  if (auto name = arguments.option("--voice")) {
    std::string error;
    auto voice = resolveVoice(synthesizer.voices(), *name, error);
    if (!voice) {
      usageError(error);
      return false;
    }
    synthesizer.selectVoice(*voice);
  }
  // A missing option counts as success and leaves the synthesizer's own setting. The form is
  // tested before the range, so the comparisons see only real whole numbers; "--rate 11" passes
  // the first test and fails against the limit 10.
  auto applyNumber = [&](std::string_view option, int low, int high, auto apply) {
    auto value = arguments.option(option);
    if (!value) return true;
    if (!isWholeNumber(*value) || common::textToInt(*value) < low || common::textToInt(*value) > high) {
      usageError(std::string(option) + " must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
      return false;
    }
    apply(common::textToInt(*value));
    return true;
  };
  // The && stops at the first wrong option, so the user gets one message. A valid rate has been
  // set by the time a wrong volume is found, which does no harm because the callers then give up
  // the synthesizer.
  return applyNumber("--rate", -10, 10, [&](int rate) { synthesizer.setRate(rate); }) &&
         applyNumber("--volume", 0, 100, [&](int volume) { synthesizer.setVolume(volume); });
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

int listVoices(const Arguments& arguments) {
  if (!arguments.positional.empty()) return usageError("voices takes no arguments");
  // The numbers printed below are positions in voices(), the same list resolveVoice indexes, so
  // they can be given to --voice.
  auto synthesizer = speech::createSynthesizer(speech::openNullPlayback);
  auto voices = synthesizer->voices();
  if (voices.empty()) {
    std::cerr << "orvanta-speech: no voices: is espeak-ng-data installed?\n";
    return 1;
  }
  for (std::size_t k = 0; k < voices.size(); ++k)
    std::cout << k << (voices[k] == synthesizer->voice() ? " * " : "   ") << voices[k] << '\n';
  return 0;
}

int say(const Arguments& arguments) {
  if (arguments.positional.empty()) return usageError("say needs the text to speak");
  auto synthesizer = speech::createSynthesizer();
  if (!applyVoiceOptions(*synthesizer, arguments)) return 2;
  // speak may return while the sound is still playing. The loop after it keeps the synthesizer
  // alive until the end, asking every 20 ms; returning at once would destroy it in mid-sentence.
  synthesizer->speak(joined(arguments.positional));
  while (synthesizer->isSpeaking()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return 0;
}

int writeWave(const Arguments& arguments) {
  // Unlike say, this does not join words: a text with blanks must be quoted, or the count is not
  // 2.
  if (arguments.positional.size() != 2) return usageError("wav needs the text and the file name");
  auto synthesizer = speech::createSynthesizer(speech::openNullPlayback);
  if (!applyVoiceOptions(*synthesizer, arguments)) return 2;
  const auto& file = arguments.positional[1];
  // Asked before synthesis so that the user learns the exact reason; a failure of speakToWave
  // below can only say that the file was not written.
  switch (common::writeRefusal(common::writeDestination(file))) {
  case common::WriteRefusal::notARegularFile:
    std::cerr << "orvanta-speech: " << file << " is not a regular file; it is left as it is\n";
    return 1;
  case common::WriteRefusal::readOnly:
    std::cerr << "orvanta-speech: " << file << " is read-only; it is left as it is\n";
    return 1;
  case common::WriteRefusal::none:
    break;
  }
  if (!synthesizer->speakToWave(arguments.positional[0], file)) {
    std::cerr << "orvanta-speech: cannot write " << file << '\n';
    return 1;
  }
  std::cout << "wrote " << file << '\n';
  return 0;
}

} // namespace

std::vector<Subcommand> synthesisCommands() {
  return {
      {"voices", "voices", "Lists the voices: number, a star at the default, description.", {}, listVoices},
      {"say", "say [--voice NAME] [--rate R] [--volume V] TEXT...",
       "Speaks the text on the default audio output and waits until it has been heard.\n"
       "Several words are joined with blanks.",
       kVoiceOptions, say},
      {"wav", "wav [--voice NAME] [--rate R] [--volume V] TEXT FILE",
       "Speaks the text into FILE, a WAV file (mono, 16-bit, 22050 Hz); nothing is heard.",
       kVoiceOptions, writeWave},
  };
}

} // namespace speech_tool
