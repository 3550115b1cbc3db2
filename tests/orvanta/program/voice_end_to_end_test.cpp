// The whole road of a spoken command through the real program: phrases synthesized by
// espeak-ng are played into a private PulseAudio sink whose monitor is Orvanta's microphone;
// Orvanta, started with auto control on, recognizes them and acts on a window of our own that
// holds the keyboard focus and reports what reaches it.
//
// Synthetic speech is not always recognized: a phrase is said again (at another rate) when
// Orvanta heard something else or nothing. The phrases used are ones it hears reliably.

#include "tests/orvanta/program/program_by_voice.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using testing_support::Heard;

constexpr const char* kPaused = "状态:暂停控制";
constexpr const char* kRunning = "状态:正在控制";

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : ", ") + word;
  return text;
}

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class OrvantaByVoice : public testing_support::ProgramByVoice {
protected:
  void SetUp() override {
    ProgramByVoice::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The window comes after Orvanta's, so that nothing Orvanta shows takes the focus from it.
    window = std::make_unique<testing_support::KeyEchoWindow>(KEY_ECHO_WINDOW);
    ASSERT_TRUE(window->waitUntilFocused(10s)) << "the test window did not get the focus:\n" << window->transcript();
  }

  void TearDown() override {
    window.reset();
    orvanta.reset();
    if (!misheard.empty()) std::cout << "misheard on the way: " << joined(misheard) << "\n";
  }

  // Says the phrase until Orvanta hears it; fails the test when it never does.
  Heard say(const std::string& phrase) {
    std::vector<std::string> instead;
    auto heard = testing_support::sayUntilHeard(*voice, *orvanta, phrase, instead);
    misheard.insert(misheard.end(), instead.begin(), instead.end());
    if (!heard) {
      ADD_FAILURE() << "Orvanta never heard \"" << phrase << "\"; it heard instead: " << joined(instead) << "\n"
                    << orvanta->errorTail();
      return {};
    }
    return *heard;
  }

  std::unique_ptr<testing_support::KeyEchoWindow> window;
  std::vector<std::string> misheard;
};

TEST_F(OrvantaByVoice, KeyCombinationReachesTheFocusedWindow) {
  struct Case {
    const char* phrase;
    const char* key;
    const char* modifiers;
  } cases[] = {{"复制", "c", "ctrl"}, {"向下翻页", "Page_Down", "none"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    Heard heard = say(c.phrase);
    if (heard.phrase.empty()) continue;
    std::size_t mark = window->markAt(heard.saidFrom);
    EXPECT_EQ(heard.logged, "[" + std::string(c.phrase) + "]");
    EXPECT_EQ(heard.state, kRunning);
    auto key = window->nextKeyDown(mark, 5s);
    ASSERT_TRUE(key) << "no key reached the window:\n" << window->transcript();
    EXPECT_EQ(key->name, c.key) << window->transcript();
    EXPECT_EQ(key->modifiers, c.modifiers) << window->transcript();
  }
}

TEST_F(OrvantaByVoice, TypedTextIsPastedIntoTheFocusedWindow) {
  Heard heard = say("输入谢谢");
  ASSERT_FALSE(heard.phrase.empty());
  std::size_t mark = window->markAt(heard.saidFrom);
  EXPECT_EQ(heard.logged, "[输入谢谢]");
  EXPECT_TRUE(window->waitForText(mark, "谢谢！", 5s)) << window->transcript();
}

TEST_F(OrvantaByVoice, PausedControlListensOnlyForTheContinuePhrase) {
  Heard paused = say("暂停控制");
  ASSERT_FALSE(paused.phrase.empty());
  EXPECT_EQ(paused.logged, "[暂停控制]");
  EXPECT_EQ(paused.state, kPaused);

  Heard ignored = say("复制");
  ASSERT_FALSE(ignored.phrase.empty());
  std::size_t mark = window->markAt(ignored.saidFrom);
  EXPECT_EQ(ignored.logged, "");
  EXPECT_EQ(ignored.state, kPaused);
  EXPECT_FALSE(window->nextKeyDown(mark, 1s)) << window->transcript();

  Heard continued = say("继续控制");
  ASSERT_FALSE(continued.phrase.empty());
  EXPECT_EQ(continued.logged, "[继续控制]");
  EXPECT_EQ(continued.state, kRunning);

  Heard obeyed = say("复制");
  ASSERT_FALSE(obeyed.phrase.empty());
  EXPECT_EQ(obeyed.logged, "[复制]");
  mark = window->markAt(obeyed.saidFrom);
  auto key = window->nextKeyDown(mark, 5s);
  ASSERT_TRUE(key) << window->transcript();
  EXPECT_EQ(key->name, "c");
}

TEST_F(OrvantaByVoice, OpenFileCommandStartsItsProgram) {
  Heard heard = say(testing_support::kMarkerPhrase);
  ASSERT_FALSE(heard.phrase.empty());
  EXPECT_EQ(heard.logged, "[" + std::string(testing_support::kMarkerPhrase) + "]");
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!std::filesystem::exists(sandbox.markerFile()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(std::filesystem::exists(sandbox.markerFile()));
  EXPECT_EQ(fileText(sandbox.openedFile()), "") << "the marker program was handed to xdg-open";
}

} // namespace
