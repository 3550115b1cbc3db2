// What voice control hears that is not meant for it: the conversation's questions while the
// conversation listens, and the program's own speech from the speaker.

#include "common/gbk.h"
#include "orvanta/voice/own_speech.h"
#include "tests/orvanta/voice_fixture.h"

#include <fstream>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class NotForControlTest : public testing_support::VoiceTest {
protected:
  void startWithTable() {
    // The second question is also a command phrase of the shipped library (Ctrl + C).
    std::ofstream(folder / "参数.ini", std::ios::binary)
        << common::utf8ToGbk("[总计]\r\n数目=2\r\n[我问]\r\n1=你是谁\r\n2=复制\r\n"
                             "[机答]\r\n1=我是你的电脑\r\n2=复制什么\r\n默认=请再说一遍\r\n");
    start();
    synth.stop(); // the welcome is over
    synth.soundPeriods.clear();
  }
  ui::Window& conversation() {
    window().menuItem("人机对话").choose();
    return *toolkit.findWindow("conversation window");
  }
  // Voice control hears the phrase, spoken by the user when `ended`.
  void hear(const std::string& phrase, Clock::time_point ended) {
    recognizer.hear({.phrase = phrase, .confidence = 0.9, .accepted = true, .speechEnded = ended});
  }
  std::string lastDone() { return program->recognitionLog().entries().back().done; }
  std::vector<std::vector<int>>& keys() { return fakes.input.keyPresses; }
};

} // namespace

TEST_F(NotForControlTest, TheConversationsQuestionsAreDecoysWhileItListens) {
  startWithTable();
  startControl();
  ui::Window& w = conversation();
  EXPECT_EQ(recognizer.phrases, listenedFor()) << "the window alone does not listen";

  w.get("按钮2").click();
  std::vector<std::string> withDecoys = listenedFor();
  withDecoys.push_back("你是谁"); // 复制 is listened for already
  EXPECT_EQ(recognizer.phrases, withDecoys);
  synth.stop();
  for (const char* question : {"你是谁", "复制"}) {
    say(question);
    EXPECT_EQ(lastDone(), "对话的问题，不执行") << question;
  }
  EXPECT_EQ(log(), "") << "nothing logged, nothing typed in mixed mode";
  EXPECT_TRUE(keys().empty()) << "a question that is a command too is the conversation's while it listens";
  EXPECT_TRUE(fakes.clipboard.heldText.empty());
  EXPECT_EQ(program->dispatch().whatWouldRun("复制"), "对话的问题，不执行");
  say("打开终端");
  EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{"/usr/bin/x-terminal-emulator"}) << "commands still run";

  w.get("按钮3").click();
  EXPECT_EQ(recognizer.phrases, listenedFor()) << "the decoys go when the conversation ends";
  say("复制");
  EXPECT_EQ(keys(), (std::vector<std::vector<int>>{{17, 67}}));

  // Started before voice control, closed by its close box.
  window().menuItem("停止控制").choose();
  w.get("按钮2").click();
  startControl();
  EXPECT_EQ(recognizer.phrases, withDecoys);
  toolkit.pressCloseBox(w);
  EXPECT_EQ(recognizer.phrases, listenedFor());
}

TEST_F(NotForControlTest, WhatIsHeardWhileTheProgramSpeaksIsNotActedOn) {
  startWithTable();
  startControl();
  const auto now = Clock::now();

  synth.speak("删除临时文件 成功");
  hear("复制", Clock::now());
  hear(phrase(6), Clock::now());
  EXPECT_EQ(lastDone(), orvanta::kOwnSpeechIgnored) << "not even the pause phrase";
  EXPECT_EQ(statePane(), "状态:正在控制");
  hear("复制", now - 1s);
  EXPECT_EQ(keys(), (std::vector<std::vector<int>>{{17, 67}})) << "said before the speech began, however late its result";
  recognizer.say("复制");
  EXPECT_EQ(keys().size(), 2u) << "a recording has no time: the speaker cannot be in it";

  synth.pause();
  hear("复制", Clock::now());
  EXPECT_EQ(keys().size(), 3u) << "a paused speech is not heard";
  synth.stop();

  // Speech heard from 3 s to 2 s ago: an utterance ending in it or soon after holds its sound.
  synth.soundPeriods = {{now - 3s, now - 2s}};
  const struct {
    Clock::time_point ended;
    bool acted;
  } cases[] = {
      {now - 3100ms, true},
      {now - 2500ms, false},
      {now - 2s + orvanta::kOwnSpeechTail - 50ms, false},
      {now - 2s + orvanta::kOwnSpeechTail + 50ms, true},
  };
  for (const auto& c : cases) {
    std::size_t before = keys().size();
    hear("复制", c.ended);
    EXPECT_EQ(keys().size() > before, c.acted) << "ended " << std::chrono::duration_cast<std::chrono::milliseconds>(now - c.ended).count() << " ms ago";
    EXPECT_EQ(lastDone() == orvanta::kOwnSpeechIgnored, !c.acted);
  }
  EXPECT_EQ(log(), "[复制]\r\n[复制]\r\n[复制]\r\n[复制]\r\n[复制]\r\n");
}

// "全选" was Ctrl+A's phrase until it was found heard as "下一项" (Tab). Listened for, it is not
// taken for Tab, runs nothing and names what to say; a command of the user's with that phrase runs.
TEST_F(NotForControlTest, APhraseACommandWasOnceSaidByRunsNothing) {
  start();
  startControl();
  say("全选");
  EXPECT_TRUE(keys().empty());
  EXPECT_EQ(log(), "");
  EXPECT_EQ(lastDone(), "旧说法，不执行：请说“选中全部”");
  EXPECT_EQ(program->dispatch().whatWouldRun("全选"), "旧说法，不执行：请说“选中全部”");
}

TEST_F(NotForControlTest, APhraseACommandWasOnceSaidByIsTheUsersCommandWhenItIsOne) {
  start({{3, "全选", "", 0, 0, 0, 17, 65, -1}});
  startControl();
  EXPECT_EQ(recognizer.phrases, program->state().phrases.phrases()) << "listened for once, as the command";
  say("全选");
  EXPECT_EQ(keys(), (std::vector<std::vector<int>>{{17, 65}}));
}
