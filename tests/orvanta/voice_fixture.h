#pragma once
// The whole program on fakes: the shipped library (plus records a test adds after ordinal 99),
// a fake toolkit, fake speech engines and fake platform services.

#include "orvanta/commands/library_seed.h"
#include "orvanta/orvanta_program.h"
#include "platform/fake/fake_services.h"
#include "speech/fake/fake_phrase_checker.h"
#include "speech/fake/fake_recognizer.h"
#include "speech/fake/fake_speaker_profiles.h"
#include "speech/fake/fake_synthesizer.h"
#include "tests/support/temp_folder.h"
#include "ui/fake/fake_toolkit.h"

#include <gtest/gtest.h>

namespace testing_support {

class VoiceTest : public ::testing::Test {
protected:
  VoiceTest() {
    std::filesystem::copy_file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / orvanta::kLibrarySeedFileName,
                               folder / std::string(orvanta::kLibrarySeedFileName));
    fakes.processes.names = {"Orvanta"};
    synth.installed = {"English (America)", std::string(speech::kMandarinVoice)};
  }

  // Starts the program with the shipped library and these records after it.
  void start(const std::vector<orvanta::CommandRecord>& extra = {}) {
    if (!extra.empty()) {
      ASSERT_EQ(orvanta::createLibraryFromSeed(folder / "命令库.vdb",
                                               folder / std::string(orvanta::kLibrarySeedFileName)),
                "");
      orvanta::CommandLibrary library;
      ASSERT_EQ(library.open(folder / "命令库.vdb"), "");
      for (const auto& record : extra) ASSERT_TRUE(library.append(record));
    }
    program = std::make_unique<orvanta::OrvantaProgram>(
        toolkit, orvanta::SpeechEngines{synth, recognizer, conversationRecognizer, speakers, phraseChecker}, fakes.services(),
        folder.path());
    ASSERT_TRUE(program->start("Orvanta"));
  }
  void startControl() {
    window().menuItem("开始控制").choose();
    ASSERT_TRUE(recognizer.listening);
  }
  void say(const std::string& phrase) { recognizer.say(phrase); }
  // The phrase of the shipped library at this ordinal.
  std::string phrase(int k) { return program->state().phrases.element(k); }
  // What voice control listens for: the library's phrases and "全选", which Ctrl+A was once said by.
  std::vector<std::string> listenedFor() {
    auto heard = program->state().phrases.phrases();
    heard.push_back("全选");
    return heard;
  }

  ui::Window& window() { return program->mainWindow().window(); }
  std::string log() { return window().get<ui::EditBox>("编辑框1").text(); }
  std::string statePane() { return window().get<ui::StatusBar>("状态条1").paneText(2); }
  bool checked(const char* name) { return window().get<ui::CheckBox>(name).isChecked(); }
  std::vector<std::string> messageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : toolkit.dialogs().messageBoxes) texts.push_back(box.text);
    return texts;
  }

  TempFolder folder;
  ui::FakeToolkit toolkit;
  speech::FakeSynthesizer synth;
  speech::FakeRecognizer recognizer;
  speech::FakeRecognizer conversationRecognizer; // the conversation window's own
  speech::FakeSpeakerProfiles speakers;
  speech::FakePhraseChecker phraseChecker;
  platform::FakeServices fakes;
  std::unique_ptr<orvanta::OrvantaProgram> program;
};

} // namespace testing_support
