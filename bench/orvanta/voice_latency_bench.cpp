// Orvanta measured through the whole running program:
// - end of speech to action: a phrase of a key command is played into the private PulseAudio
//   sink that Orvanta listens to; the time runs from the moment the last sample has been
//   played (the sink's monitor has it then, to the millisecond) to the moment the key arrives
//   in the focused test window;
// - cold start: from starting the program to its "ready" line (window shown), and its
//   resident memory (VmRSS) shortly after, with auto control off and on.
// Runs on $DISPLAY, or on an Xvfb of its own when there is none. Prints figures; arguments
// are ignored.

#include "bench/orvanta/program_bench.h"
#include "tests/orvanta/program/orvanta_rig.h"
#include "tests/support/pulse_server.h"

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace program_bench;

constexpr int kUtterances = 20;
constexpr int kStarts = 5;

struct KeyCommand {
  const char* phrase;
  const char* key;
};
// Key commands the recognizer hears reliably from the synthetic voice; harmless in the window.
constexpr KeyCommand kCommands[] = {{"复制", "c"}, {"向下翻页", "Page_Down"}, {"剪切", "x"}};

void measureColdStart(bool autoControl) {
  std::vector<double> startMs, residentMb;
  for (int run = 0; run < kStarts; ++run) {
    testing_support::OrvantaSandbox sandbox({ORVANTA_BINARY, LIBRARY_SEED, autoControl});
    if (!sandbox.problem().empty()) {
      std::printf("  no sandbox: %s\n", sandbox.problem().c_str());
      return;
    }
    testing_support::RunningOrvanta orvanta(sandbox);
    if (!orvanta.waitUntilReady(20s)) {
      std::printf("  Orvanta did not become ready:\n%s", orvanta.errorTail().c_str());
      return;
    }
    startMs.push_back(milliseconds(*orvanta.readyAt() - orvanta.launched()));
    std::this_thread::sleep_for(500ms); // what the first idle moments add
    residentMb.push_back(static_cast<double>(orvanta.residentKilobytes()) / 1024.0);
  }
  std::printf("cold start, auto control %s (GDK_GL=disable):\n", autoControl ? "on" : "off");
  printFigures("start to window shown", startMs, "ms");
  printFigures("VmRSS 0.5 s after ready", residentMb, "MB");
}

void measureLatency() {
  testing_support::OrvantaSandbox sandbox({ORVANTA_BINARY, LIBRARY_SEED, true});
  testing_support::RunningOrvanta orvanta(sandbox);
  if (!sandbox.problem().empty() || !orvanta.waitUntilReady(20s)) {
    std::printf("  Orvanta did not become ready: %s\n%s", sandbox.problem().c_str(), orvanta.errorTail().c_str());
    return;
  }
  testing_support::KeyEchoWindow window(KEY_ECHO_WINDOW);
  if (!window.waitUntilFocused(10s)) {
    std::printf("  the test window did not get the focus\n");
    return;
  }
  testing_support::SinkVoice voice;
  for (const auto& command : kCommands) voice.samples(command.phrase); // synthesized before any timing
  // The program greets the user as its window shows; what is said over its own voice is not acted on.
  std::this_thread::sleep_for(3s);

  std::vector<double> toKey;
  std::vector<std::string> misses;
  for (int n = 0; n < kUtterances; ++n) {
    const KeyCommand& command = kCommands[n % std::size(kCommands)];
    std::size_t traceMark = orvanta.process().lineCount();
    std::size_t windowMark = window.mark();
    auto spoken = voice.say(command.phrase);
    if (!spoken) {
      std::printf("  cannot play into the sink\n");
      return;
    }
    auto heard = orvanta.nextHeard(traceMark, 4s);
    auto key = heard && heard->phrase == command.phrase ? window.nextKeyDown(windowMark, 2s) : std::nullopt;
    if (key && key->name == command.key) {
      toKey.push_back(milliseconds(key->arrived - *spoken));
    } else {
      misses.push_back(std::string(command.phrase) + " -> " + (heard ? heard->phrase : "(nothing)"));
    }
    std::this_thread::sleep_for(300ms); // let the rest of the previous action settle
  }
  std::printf("end of speech to action, %d utterances of %zu key commands:\n", kUtterances, std::size(kCommands));
  printFigures("end of speech -> key in window", toKey, "ms");
  printMisses("not recognized or no key", misses);
}

} // namespace

int main() {
  setenv("GDK_GL", "disable", 1);
  setenv("GSETTINGS_BACKEND", "memory", 1);
  auto display = displayIfMissing();
  testing_support::HeldDisplay held;
  testing_support::PulseServer pulse;
  if (!held.open() || !pulse.running()) {
    std::printf("voice_latency_bench: needs an X display (or Xvfb) and pulseaudio: %s\n", pulse.error().c_str());
    return 0;
  }
  measureLatency();
  measureColdStart(false);
  measureColdStart(true);
  return 0;
}
