// Lumetra with the real synthesizer, heard through a private PulseAudio server.

#include "lumetra/reader.h"
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_screen.h"
#include "platform/fake/fake_shell.h"
#include "speech/synthesis/espeak_synthesizer.h"
#include "tests/support/eventually.h"
#include "tests/support/pulse_server.h"
#include "ui/fake/fake_toolkit.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing_support::eventually;
using testing_support::peakLevel;

// A peak above this counts as speech and one below kSilence as quiet; the wide gap between them
// keeps faint noise from passing as either.
constexpr int kSpeech = 3000;
constexpr int kSilence = 100;
// Lets sound that was already on its way when a button was clicked play out before silence is
// measured.
constexpr auto kSettle = 400ms;

TEST(LumetraAudio, StartReadsTheClipboardAloudPauseHoldsItStopEndsIt) {
  testing_support::PulseServer server;
  ASSERT_TRUE(server.running()) << server.error();
  testing_support::MonitorRecorder recorder;
  ASSERT_TRUE(recorder.recording());
  auto loudestSince = [&](std::size_t from) {
    auto samples = recorder.samples();
    return peakLevel(samples, from, samples.size());
  };
  // Marks its starting sample after the wait, so earlier speech does not count. A span of 500ms
  // takes 900ms in all.
  auto loudestOver = [&](std::chrono::milliseconds span) {
    std::this_thread::sleep_for(kSettle);
    std::size_t from = recorder.sampleCount();
    std::this_thread::sleep_for(span);
    return loudestSince(from);
  };

  auto synthesizer = speech::createSynthesizer();
  ui::FakeToolkit toolkit;
  platform::FakeRegistry registry;
  // With these values stored this is not a first run, which would open the settings window. A
  // stored speed of 10 is the middle, rate 0.
  registry.writeDword("Orvanta\\Lumetra", "语速", 10);
  registry.writeDword("Orvanta\\Lumetra", "音量", 100);
  platform::FakeClipboard clipboard;
  platform::FakeScreen screen;
  platform::FakeShell shell;
  lumetra::Reader reader(toolkit, *synthesizer, {registry, clipboard, screen, shell});
  reader.start();
  // Long enough to be still unfinished at the pause; otherwise nothing would be left to hear after
  // resuming.
  clipboard.heldText = "从别的窗口复制来的一段文字，Lumetra 会把它读出来，一直读到最后一个字。";
  auto click = [&](const char* button) { reader.window().get(button).click(); };

  click("图形按钮2"); // a pause before anything is read
  click("图形按钮1");
  ASSERT_TRUE(eventually([&] { return loudestSince(0) > kSpeech; })) << "the clipboard is heard";
  click("图形按钮2");
  EXPECT_LT(loudestOver(500ms), kSilence) << "the pause holds it";
  // Taken before the click, so that speech from before the pause cannot satisfy the check.
  std::size_t resumed = recorder.sampleCount();
  click("图形按钮1");
  EXPECT_TRUE(eventually([&] { return loudestSince(resumed) > kSpeech; })) << "start goes on";
  click("图形按钮3");
  EXPECT_LT(loudestOver(500ms), kSilence) << "stop ends it";
}

} // namespace
