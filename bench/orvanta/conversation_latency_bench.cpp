// The spoken conversation measured through the whole running program, with voice control
// listening too: a stored question is played into the private PulseAudio sink whose monitor
// is Orvanta's microphone and also its speaker. The sink's monitor records both the question
// and the answer, so the time from the question's last sample to the answer's first audible
// one is read off one recording, to the sample. Beside it: end of speech to the answer shown
// (the trace line), which is what recognition takes before the answer is spoken.
// Target: question heard -> answer audible, p95 <= 400 ms.
// Runs on $DISPLAY, or on an Xvfb of its own when there is none. Prints figures; arguments
// are ignored.

#include "bench/orvanta/program_bench.h"
#include "tests/orvanta/program/orvanta_rig.h"
#include "tests/support/pulse_server.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace program_bench;

constexpr int kUtterances = 20;
// Above this a sample is sound (the rig's phrases are cut where they drop to it).
constexpr int kQuiet = 200;
// Questions of the shipped table that sound distinct.
constexpr const char* kQuestions[] = {"你是谁", "讲个笑话", "晚上好", "你会做什么"};

// The first sample at or after `from` above kQuiet; the size when there is none.
std::size_t firstSound(const std::vector<int16_t>& samples, std::size_t from) {
  while (from < samples.size() && std::abs(int(samples[from])) <= kQuiet) ++from;
  return from;
}

void measureConversation() {
  testing_support::HeldDisplay display;
  testing_support::OrvantaSandbox sandbox({ORVANTA_BINARY, LIBRARY_SEED, true, SETTINGS_SEED});
  testing_support::RunningOrvanta orvanta(sandbox);
  if (!sandbox.problem().empty() || !orvanta.waitUntilReady(20s)) {
    std::printf("  Orvanta did not become ready: %s\n%s", sandbox.problem().c_str(), orvanta.errorTail().c_str());
    return;
  }
  testing_support::SinkVoice voice;
  testing_support::MonitorRecorder speaker; // at the rate the phrases are made
  std::vector<std::string> misses;
  if (!testing_support::startConversation(voice, orvanta, display, misses) ||
      !speaker.waitUntilQuiet(800ms, 15s)) {
    std::printf("  the conversation did not open and greet:\n%s", orvanta.errorTail().c_str());
    return;
  }
  misses.clear();
  for (const char* question : kQuestions) voice.samples(question); // synthesized before any timing

  std::vector<double> toAudible, toShown;
  for (int n = 0; n < kUtterances; ++n) {
    const char* question = kQuestions[n % std::size(kQuestions)];
    const std::vector<int16_t>& said = voice.samples(question);
    std::size_t mark = orvanta.process().lineCount();
    std::size_t before = speaker.sampleCount();
    auto spoken = voice.say(question);
    if (!spoken) {
      std::printf("  cannot play into the sink\n");
      return;
    }
    auto answered = orvanta.nextAnswer(mark, 4s);
    speaker.waitUntilQuiet(800ms, 15s);
    if (!answered || answered->heard != question) {
      misses.push_back(std::string(question) + " -> " + (answered ? answered->heard : "(nothing)"));
      continue;
    }
    // The question sounds from its first loud sample for as long as its samples from theirs.
    auto recording = speaker.samples();
    std::size_t questionStart = firstSound(recording, before);
    std::size_t questionEnd = questionStart + said.size() - firstSound(said, 0);
    std::size_t answerStart = firstSound(recording, questionEnd);
    if (answerStart >= recording.size()) {
      misses.push_back(std::string(question) + " -> answered without sound");
      continue;
    }
    toAudible.push_back(1000.0 * static_cast<double>(answerStart - questionEnd) / speaker.rate());
    toShown.push_back(milliseconds(answered->arrived - *spoken));
  }
  std::printf("conversation, %d questions of %zu, voice control listening too:\n", kUtterances, std::size(kQuestions));
  printFigures("end of question -> answer shown", toShown, "ms");
  printFigures("end of question -> answer audible", toAudible, "ms");
  printMisses("not answered", misses);
}

} // namespace

int main() {
  setenv("GDK_GL", "disable", 1);
  setenv("GSETTINGS_BACKEND", "memory", 1);
  auto display = displayIfMissing();
  testing_support::PulseServer pulse;
  if (!pulse.running() || !std::getenv("DISPLAY")) {
    std::printf("conversation_latency_bench: needs an X display (or Xvfb) and pulseaudio: %s\n", pulse.error().c_str());
    return 0;
  }
  measureConversation();
  return 0;
}
