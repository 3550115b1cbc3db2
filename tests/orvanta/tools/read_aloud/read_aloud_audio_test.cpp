// The read-aloud window with the real synthesizer, heard through a private PulseAudio server:
// its null sink's monitor records what a listener would hear.

#include "orvanta/tools/read_aloud/read_aloud_window.h"
#include "platform/fake/fake_shell.h"
#include "speech/synthesis/espeak_synthesizer.h"
#include "tests/speech/wave_check.h"
#include "tests/support/eventually.h"
#include "tests/support/pulse_server.h"
#include "tests/support/temp_folder.h"
#include "ui/fake/fake_toolkit.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing_support::eventually;
using testing_support::peakLevel;

constexpr int kSpeech = 3000; // espeak-ng at full volume peaks far above this
constexpr int kSilence = 100;
// Audio already handed to the server when the reading is held still reaches the monitor.
constexpr auto kSettle = 400ms;

const std::string kFirst = "第一句话，从这里开始朗读。";
const std::string kText = kFirst + "第二句话，读到这里还没有结束。第三句话，还要再读一会儿才到最后。第四句话，这就是结尾了。";

// Builds the window without the main program, so SetUp fills in the program state itself. The
// order of the members matters: they are destroyed from the last to the first, so the reader goes
// before the shell, toolkit, state and synthesizer it was built from, and the server goes last.
class ReadAloudAudioTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.error();
    ASSERT_TRUE(recorder.recording());
    synthesizer = speech::createSynthesizer();
    state = std::make_unique<orvanta::ProgramState>(*synthesizer);
    state->voices = synthesizer->voices();
    state->preferredChineseVoice = 1;
    reader = std::make_unique<orvanta::ReadAloudWindow>(toolkit, *state, settings, shell);
    reader->open();
    window = toolkit.findWindow("read-aloud window");
    ASSERT_NE(window, nullptr);
    window->get<ui::EditBox>("编辑框1").setText(kText);
  }
  void click(const char* button) { window->get(button).click(); }
  // Peak from a sample index up to now; 0 takes in the whole recording.
  int loudestSince(std::size_t from) {
    auto samples = recorder.samples();
    return peakLevel(samples, from, samples.size());
  }
  // Waits out the audio still on its way before it starts to measure, so a call with 500ms takes
  // at least 900ms.
  int loudestOver(std::chrono::milliseconds span) {
    std::this_thread::sleep_for(kSettle);
    std::size_t from = recorder.sampleCount();
    std::this_thread::sleep_for(span);
    return loudestSince(from);
  }
  // Ticks the marking timer by hand and returns where the marked sentence begins. The result is 0
  // during the first sentence, and also while nothing is marked.
  std::size_t marked() {
    auto& marker = window->get<ui::Timer>("时钟1");
    marker.tick();
    return window->get<ui::EditBox>("编辑框1").selectionStart();
  }

  testing_support::PulseServer server;
  testing_support::MonitorRecorder recorder;
  testing_support::TempFolder folder;
  std::unique_ptr<speech::Synthesizer> synthesizer;
  std::unique_ptr<orvanta::ProgramState> state;
  ui::FakeToolkit toolkit;
  platform::FakeShell shell;
  orvanta::SettingsFile settings{folder.path()};
  std::unique_ptr<orvanta::ReadAloudWindow> reader;
  ui::Window* window = nullptr;
};

TEST_F(ReadAloudAudioTest, ReadingIsHeardPausedResumedMidTextAndStopped) {
  click("按钮4");
  ASSERT_TRUE(eventually([&] { return loudestSince(0) > kSpeech; })) << "the reading is heard";
  // Pausing in a later sentence is what lets the check after the resume tell going on from
  // starting over.
  ASSERT_TRUE(eventually([&] { return marked() > 0; })) << "the reading has gone past its first sentence";

  click("按钮5");
  EXPECT_LT(loudestOver(500ms), kSilence) << "the pause holds it";
  std::size_t heldAt = marked();

  // Taken before the click, so the loud samples from before the pause do not count as the resumed
  // reading.
  std::size_t resumed = recorder.sampleCount();
  click("按钮4");
  EXPECT_TRUE(eventually([&] { return loudestSince(resumed) > kSpeech; })) << "resumed";
  // Equality is allowed, because the sentence that was held may still be sounding.
  EXPECT_GE(marked(), heldAt) << "it goes on where it was held, not from the start";

  click("按钮6");
  // Stopping need not take effect at once, so the test waits for the synthesizer to fall idle
  // before it measures silence.
  EXPECT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); }));
  EXPECT_LT(loudestOver(500ms), kSilence) << "stop ends it";
}

TEST_F(ReadAloudAudioTest, TheSavedWaveDecodesAndLastsAsLongAsTheText) {
  const std::string path = (folder / "朗读").string();
  // The chosen name has no extension; the window adds .wav, as the message and the file read below
  // show.
  toolkit.dialogs().fileAnswers = {path};
  click("按钮1");
  ASSERT_FALSE(toolkit.dialogs().messageBoxes.empty());
  EXPECT_EQ(toolkit.dialogs().messageBoxes.back().text, "已成功输出至 " + path + ".wav");
  auto wave = testing_support::readWave(path + ".wav");
  ASSERT_EQ(wave.error, "");
  // 49 hanzi at the normal rate: about a quarter of a second each.
  EXPECT_GT(wave.seconds(), 49 * 0.15);
  // The bounds come to 7.35 and 22.05 seconds around an expected 12 or so, wide enough for changes
  // in the voice but not for a cut or repeated text.
  EXPECT_LT(wave.seconds(), 49 * 0.45);
  EXPECT_GT(testing_support::rootMeanSquare(wave.samples), 300.0) << "speech, not silence";
}

} // namespace
