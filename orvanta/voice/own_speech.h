#pragma once
// The program's own voice on the microphone: what voice control hears while the program-wide
// synthesizer sounds, or just after, is the speaker heard, not the user.

#include "speech/recognizer.h"
#include "speech/synthesizer.h"

#include <chrono>
#include <string_view>

namespace orvanta {

// How long after the speaker falls silent an utterance that ends may still hold its sound: the
// microphone's buffering, the room's echo and where the recognizer places the end of speech.
inline constexpr std::chrono::milliseconds kOwnSpeechTail{500};

inline constexpr std::string_view kOwnSpeechIgnored = "程序自己在说话，不执行";

// Whether the utterance ended while the program's speech sounded or within the tail after it:
// judged by when the speech ended, however late its result comes. An utterance from a recording
// (no end time) never is.
inline bool heardOwnSpeech(const speech::Synthesizer& synthesizer, const speech::Recognition& heard) {
  if (heard.speechEnded == std::chrono::steady_clock::time_point{}) return false;
  return synthesizer.soundedBetween(heard.speechEnded - kOwnSpeechTail, heard.speechEnded);
}

} // namespace orvanta
