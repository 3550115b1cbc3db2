// Orvanta's composition root: the toolkit, speech engines and platform services the build
// chose, behind their neutral factories.
#include "orvanta/orvanta_program.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "speech/phrase_checker.h"
#include "speech/recognizer.h"
#include "speech/speaker_profiles.h"
#include "speech/synthesizer.h"
#include "ui/application.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// With --trace the program prints "ready" once its window shows, then every recognized phrase
// with what it added to the log and the control state after it, and every answer of the
// conversation with what it answers, for scripts and end-to-end tests that watch the program work.
void traceProgram(orvanta::OrvantaProgram& program) {
  program.dispatch().setObserver([&program, logged = program.mainWindow().logText().size()](
                                     const std::string& phrase) mutable {
    const std::string& log = program.mainWindow().logText();
    std::string added = log.size() > logged ? log.substr(logged) : std::string();
    logged = log.size();
    while (!added.empty() && (added.back() == '\n' || added.back() == '\r')) added.pop_back();
    std::printf("heard\t%s\tlog\t%s\tstate\t%s\n", phrase.c_str(), added.c_str(),
                program.mainWindow().stateText().c_str());
    std::fflush(stdout);
  });
  program.conversation().setObserver([](const std::string& heard, const std::string& answer) {
    std::printf("answered\t%s\tanswer\t%s\n", heard.c_str(), answer.c_str());
    std::fflush(stdout);
  });
}

// ORVANTA_LOCAL_WEB_SERVICES=127.0.0.1:port puts the services of the information windows on a
// server of this computer, for tests and demonstrations; other hosts are not accepted.
orvanta::WebHosts webHosts() {
  const char* local = std::getenv("ORVANTA_LOCAL_WEB_SERVICES");
  return local ? orvanta::localWebHosts(local).value_or(orvanta::WebHosts{}) : orvanta::WebHosts{};
}

} // namespace

int main(int argc, char** argv) {
  bool trace = argc > 1 && std::strcmp(argv[1], "--trace") == 0;
  return ui::runApplication(argc, argv, [trace](ui::Toolkit& toolkit) {
    auto services = platform::createSystemServices();
    auto synthesizer = speech::createSynthesizer();
    auto recognizer = speech::createRecognizer([&toolkit](std::function<void()> task) { toolkit.post(std::move(task)); });
    // The conversation listens with a recognizer of its own: a second record stream on the same input.
    auto conversationRecognizer =
        speech::createRecognizer([&toolkit](std::function<void()> task) { toolkit.post(std::move(task)); });
    auto speakers = speech::createSpeakerProfiles();
    auto phraseChecker = speech::createPhraseChecker();
    orvanta::OrvantaProgram program(toolkit, {*synthesizer, *recognizer, *conversationRecognizer, *speakers, *phraseChecker},
                                    services->services(), platform::programFolder(), webHosts());
    if (trace) traceProgram(program);
    if (!program.start(platform::executableName())) return 0;
    if (trace) toolkit.post([] { std::printf("ready\n"); std::fflush(stdout); }); // runs once the window shows
    return toolkit.run();
  });
}
