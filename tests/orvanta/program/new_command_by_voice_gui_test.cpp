// A command added in the editor works at once: the real editor on the real toolkit adds a key
// command, and its phrase, spoken by espeak-ng into a private PulseAudio sink whose monitor is
// the microphone, is heard by the real recognizer and presses the keys.

#include "tests/orvanta/program/main_window_gui_fixture.h"
#include "tests/orvanta/program/widget_input.h"
#include "speech/audio/capture.h"
#include "speech/recognition/sphinx_recognizer.h"
#include "tests/speech/spoken_audio.h"
#include "tests/support/pulse_server.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <thread>

using namespace gui_test;

namespace {

class NewCommandByVoice : public testing_support::MainWindowGui {
protected:
  speech::Recognizer& voiceControlRecognizer() override {
    speech::RecognizerSettings settings;
    settings.profileFolder = profiles.path();
    listening = speech::createRecognizer([this](std::function<void()> task) { toolkit->post(std::move(task)); },
                                         [] { return speech::createPulseCapture(testing_support::PulseServer::kMonitor); },
                                         settings);
    return *listening;
  }
  void TearDown() override {
    testing_support::MainWindowGui::TearDown();
    listening.reset();
  }

  testing_support::PulseServer server; // before the recognizer, which records from it
  testing_support::TempFolder profiles;
  std::unique_ptr<speech::Recognizer> listening;
};

} // namespace

TEST_F(NewCommandByVoice, ACommandAddedInTheEditorIsHeardWithoutARestart) {
  ASSERT_TRUE(server.running()) << server.error();
  toolkit->dialogs().setRunner([](wxDialog&) { return wxID_OK; });
  synth.stop(); // the fake's welcome sounds until stopped, and what is heard meanwhile is the program's own voice
  window().menuItem("开始控制").choose();
  ASSERT_TRUE(listening->isListening());

  wxTheApp->CallAfter([&] {
    ui::Window* editor = program->commandEditor().window();
    ASSERT_NE(editor, nullptr);
    widget<wxTextCtrl>(*editor, "编辑框2")->SetValue(wx("全部选中"));
    widget<wxNotebook>(*editor, "选择夹1")->SetSelection(3);
    pick(*widget<wxChoice>(*editor, "组合框1"), 57); // Ctrl键
    pick(*widget<wxChoice>(*editor, "组合框2"), 10); // A键
    press(*widget<wxButton>(*editor, "按钮10"));
    frameOf(*editor).Close();
  });
  window().menuItem("编辑命令").choose(); // returns once the editor is closed
  ASSERT_EQ(program->state().phrases.element(100), "全部选中");

  auto said = testing_support::padded(testing_support::speak("全部选中", testing_support::kMandarin), 0.5, 0.8);
  ASSERT_FALSE(said.empty());
  // The model loads on a thread of its own; what is heard meanwhile waits for it.
  std::thread player([&] { EXPECT_TRUE(testing_support::playIntoSink(said, 16000)); });
  bool pressed = settleUntil([&] { return !fakes.input.keyPresses.empty(); }, std::chrono::seconds(30));
  player.join();
  ASSERT_TRUE(pressed) << "log: " << program->mainWindow().logText();
  EXPECT_EQ(fakes.input.keyPresses, (std::vector<std::vector<int>>{{0x11, 0x41}}));
  EXPECT_EQ(program->mainWindow().logText(), "[全部选中]\r\n");
}
