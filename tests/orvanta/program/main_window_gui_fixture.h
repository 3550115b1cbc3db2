#pragma once
// Orvanta on the real toolkit with fake engines and services, its main window shown.

#include "orvanta/orvanta_program.h"
#include "platform/fake/fake_services.h"
#include "speech/fake/fake_phrase_checker.h"
#include "speech/fake/fake_recognizer.h"
#include "speech/fake/fake_speaker_profiles.h"
#include "speech/fake/fake_synthesizer.h"
#include "tests/gui/gui_test.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

using gui_test::settle;

class MainWindowGui : public gui_test::GuiTest {
protected:
  void SetUp() override {
    gui_test::GuiTest::SetUp();
    if (IsSkipped()) return;
    std::filesystem::copy_file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / orvanta::kLibrarySeedFileName,
                               folder / std::string(orvanta::kLibrarySeedFileName));
    fakes.processes.names = {"Orvanta"};
    synth.installed = {std::string(speech::kMandarinVoice)};
    program = std::make_unique<orvanta::OrvantaProgram>(
        *toolkit, orvanta::SpeechEngines{synth, voiceControlRecognizer(), conversationRecognizer, speakers, phraseChecker}, fakes.services(),
        folder.path(), hosts);
    ASSERT_TRUE(program->start("Orvanta"));
    settle();
  }
  void TearDown() override {
    program.reset();
    gui_test::GuiTest::TearDown();
  }
  // What voice control listens with: the fake, unless a test listens for real.
  virtual speech::Recognizer& voiceControlRecognizer() { return recognizer; }
  ui::Window& window() { return program->mainWindow().window(); }
  wxFrame& frame() { return frameOf(window()); }

  testing_support::TempFolder folder;
  speech::FakeSynthesizer synth;
  speech::FakeRecognizer recognizer;
  speech::FakeRecognizer conversationRecognizer; // the conversation window's own
  speech::FakeSpeakerProfiles speakers;
  speech::FakePhraseChecker phraseChecker;
  platform::FakeServices fakes;
  orvanta::WebHosts hosts; // a test may set them before SetUp
  std::unique_ptr<orvanta::OrvantaProgram> program;
};

} // namespace testing_support
