/*
 * Plays the conversation window inside the whole program, with fakes for the speech parts. Opening
 * the window reads the table once and gives its questions to a recognizer of its own; the start
 * button begins listening, and the heard text is looked up in the table and answered in a box and
 * by voice. A start counts as hearing an empty text, which is why it normally brings the default
 * answer. Each test writes the table before opening the window, since later edits reach only the
 * next one.
 */
#include "common/gbk.h"
#include "orvanta/tools/conversation/conversation_window_design.h"
#include "tests/orvanta/voice_fixture.h"

#include <fstream>
#include <set>

namespace {

// Colours hold red in the lowest byte and blue in the highest.
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;

class ConversationTest : public testing_support::VoiceTest {
protected:
  void writeTable(const std::string& text) {
    std::ofstream(folder / "参数.ini", std::ios::binary) << common::utf8ToGbk(text);
  }
  // Opens it from the menu and forgets what the program said at its start.
  ui::Window& openWindow() {
    window().menuItem("人机对话").choose();
    // Cleared so that the tests can compare everything spoken from here on with the conversation's
    // own answers.
    synth.spoken.clear();
    ui::Window* w = toolkit.findWindow("conversation window");
    // Throws because a helper that returns a reference has no null to give back, and the ASSERT
    // macros work only in functions returning void.
    if (!w) throw std::runtime_error("no conversation window");
    return *w;
  }
  static ui::EditBox& heard(ui::Window& w) { return w.get<ui::EditBox>("编辑框1"); }
  static ui::EditBox& answer(ui::Window& w) { return w.get<ui::EditBox>("编辑框2"); }
  int conversationWindows() {
    int n = 0;
    // Adds one for each match; a window that is already closing does not count as open.
    for (ui::Window* w : toolkit.windows()) n += w->design().name == "conversation window" && !w->isClosing();
    return n;
  }

  const std::string table_ = "[总计]\r\n数目=2\r\n[我问]\r\n1=你好\r\n2=你是谁\r\n"
                             "[机答]\r\n1=你好，很高兴认识你\r\n2=我是你的电脑\r\n默认=请再说一遍\r\n";
};

} // namespace

TEST(ConversationWindowDesign, OpensWideWithTheListBesideTheAnswers) {
  ui::Window w(orvanta::conversationWindowDesign());
  EXPECT_EQ(w.caption(), "人机对话");
  EXPECT_EQ(w.rect(), (ui::Rect{120, 120, 452, 284}));
  EXPECT_EQ(w.get("列表框1").rect(), (ui::Rect{296, 24, 144, 216}));
  EXPECT_EQ(w.get("按钮4").caption(), "<<");
  for (const char* box : {"编辑框1", "编辑框2"}) EXPECT_EQ(w.get(box).textColour(), kBlue) << box;
}

TEST_F(ConversationTest, GreetsWithTheDefaultAnswerAndAnswersAStoredQuestionInRed) {
  writeTable(table_);
  start();
  ui::Window& w = openWindow();
  EXPECT_EQ(w.get<ui::ListBox>("列表框1").items(), (std::vector<std::string>{"你好", "你是谁"}));
  EXPECT_EQ(conversationRecognizer.phrases, (std::vector<std::string>{"你好", "你是谁"}));
  // The questions are loaded when the window opens, but nothing is heard until the start button.
  EXPECT_FALSE(conversationRecognizer.listening);

  w.get("按钮2").click();
  EXPECT_TRUE(conversationRecognizer.listening);
  EXPECT_EQ(conversationRecognizer.language, speech::kChinese);
  EXPECT_EQ(heard(w).text(), "");
  // The start looks up an empty text, finds no such question and falls back to the default, in
  // blue; a pair found in the table turns both boxes red.
  EXPECT_EQ(answer(w).text(), "请再说一遍");
  EXPECT_EQ(heard(w).textColour(), kBlue);
  EXPECT_EQ(answer(w).textColour(), kBlue);

  conversationRecognizer.say("你是谁");
  EXPECT_EQ(heard(w).text(), "你是谁");
  EXPECT_EQ(answer(w).text(), "我是你的电脑");
  EXPECT_EQ(heard(w).textColour(), kRed);
  EXPECT_EQ(answer(w).textColour(), kRed);
  EXPECT_EQ(synth.spoken, (std::vector<std::string>{"请再说一遍", "我是你的电脑"}));
  EXPECT_EQ(log(), "") << "voice control does not hear the conversation's questions";

  // Ending clears the boxes and stops this recognizer alone.
  startControl();
  w.get("按钮3").click();
  EXPECT_FALSE(conversationRecognizer.listening);
  EXPECT_TRUE(recognizer.listening);
  EXPECT_EQ(heard(w).text(), "");
  EXPECT_EQ(answer(w).text(), "");
  conversationRecognizer.say("你好");
  // Nothing said after the end is answered, so the greeting and the one answer remain the only
  // speech.
  EXPECT_EQ(synth.spoken.size(), 2u);
}

TEST_F(ConversationTest, MatchesExactlyTheFirstPairWithTheQuestion) {
  // Pair 2 has the question of pair 3 too; pair 1's question is empty and leaves the grammar.
  writeTable("[总计]\r\n数目=3\r\n[我问]\r\n1=\r\n2=你好\r\n3=你好\r\n[机答]\r\n1=空的\r\n2=第二\r\n3=第三\r\n默认=默认的\r\n");
  start();
  ui::Window& w = openWindow();
  // The empty question is left out because there is nothing to listen for; the repeated one stays
  // in twice, and the list box still shows all three pairs.
  EXPECT_EQ(conversationRecognizer.phrases, (std::vector<std::string>{"你好", "你好"}));
  EXPECT_EQ(w.get<ui::ListBox>("列表框1").count(), 3);
  w.get("按钮2").click();
  EXPECT_EQ(answer(w).text(), "空的") << "the empty heard text of the start matches the empty question";
  EXPECT_EQ(answer(w).textColour(), kRed);
  conversationRecognizer.say("你好");
  // Pairs 2 and 3 share the question, and the search stops at the first.
  EXPECT_EQ(answer(w).text(), "第二");
}

TEST_F(ConversationTest, AnEmptyDefaultAnswerSaysNothingAndAMissingMicrophoneIsTold) {
  // No table is written here, so there are neither questions nor a default answer.
  start();
  ui::Window& w = openWindow();
  EXPECT_TRUE(conversationRecognizer.phrases.empty());
  // The text is the reason the recognizer gives for having no input, and the message to the user
  // has to carry it.
  conversationRecognizer.noAudioInput = "没有声音服务";
  w.get("按钮2").click();
  EXPECT_EQ(answer(w).text(), "");
  EXPECT_TRUE(synth.spoken.empty());
  ASSERT_EQ(messageTexts().size(), 1u);
  EXPECT_NE(messageTexts()[0].find("没有声音服务"), std::string::npos);
}

TEST_F(ConversationTest, OneWindowAtATimeFromMenuOrBuiltInAndTheTableIsReadWhenItIsBuilt) {
  writeTable(table_);
  start();
  ui::Window& w = openWindow();
  w.get("按钮2").click();
  // The built-in call and the menu entry lead to the same window; with one open, neither builds a
  // second nor stops its listening.
  program->execution().runBuiltIn(14);
  window().menuItem("人机对话").choose();
  EXPECT_EQ(conversationWindows(), 1);
  EXPECT_TRUE(conversationRecognizer.listening) << "the open window goes on";

  // Edits in the settings window reach the next window, not this one.
  toolkit.onModal = [](ui::Window& settings) {
    auto& rows = settings.get<ui::ReportList>("超级列表框1");
    // Deletes the first pair; the settings window stores the shorter table when it closes.
    rows.select(0);
    settings.get("按钮3").click();
  };
  w.get("按钮1").click();
  EXPECT_EQ(toolkit.modalWindows.back(), "conversation settings window");
  EXPECT_EQ(toolkit.modalOwner("conversation settings window"), &w);
  // The open window keeps the two questions it read when it was built.
  EXPECT_EQ(w.get<ui::ListBox>("列表框1").count(), 2);

  toolkit.pressCloseBox(w);
  EXPECT_FALSE(conversationRecognizer.listening) << "closing ends the recognizer";
  program->execution().runBuiltIn(14);
  // Looked up anew, because the reference above belongs to the window that was closed.
  ui::Window* again = toolkit.findWindow("conversation window");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->get<ui::ListBox>("列表框1").items(), (std::vector<std::string>{"你是谁"}));
  EXPECT_EQ(conversationRecognizer.phrases, (std::vector<std::string>{"你是谁"}));
}

TEST_F(ConversationTest, AQuestionTooLongToSayIsListedButNotListenedForAndNamedAtTheFirstStart) {
  std::string tooLong;
  for (int k = 0; k < 10000; ++k) tooLong += "问";
  writeTable("[总计]\r\n数目=2\r\n[我问]\r\n1=" + tooLong + "\r\n2=你好\r\n[机答]\r\n1=长\r\n2=短\r\n");
  start();
  ui::Window& w = openWindow();
  EXPECT_EQ(w.get<ui::ListBox>("列表框1").items(), (std::vector<std::string>{tooLong, "你好"}));
  EXPECT_EQ(conversationRecognizer.phrases, (std::vector<std::string>{"你好"}));
  w.get("按钮2").click();
  // The second start must not repeat the message, so the comparison below expects exactly one.
  w.get("按钮2").click();
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{"第1组预设的话太长了（最多100个字），对话时听不到。"}));
  conversationRecognizer.say("你好");
  // This question is first in the grammar but second in the table, so the answer has to be found
  // by its text and not by the phrase's position.
  EXPECT_EQ(answer(w).text(), "短");
}

TEST_F(ConversationTest, TheWidthToggleHidesAndShowsTheQuestions) {
  start();
  ui::Window& w = openWindow();
  w.get("按钮4").click();
  EXPECT_EQ(w.rect().width, 300);
  EXPECT_EQ(w.get("按钮4").caption(), ">>");
  // At a width of 300 the list, which begins at 296, would be cut off, so it and its label are
  // hidden as well as left outside.
  EXPECT_FALSE(w.get("列表框1").isVisible());
  EXPECT_FALSE(w.get("标签3").isVisible());
  w.get("按钮4").click();
  EXPECT_EQ(w.rect().width, 452);
  EXPECT_EQ(w.get("按钮4").caption(), "<<");
  EXPECT_TRUE(w.get("列表框1").isVisible());
  EXPECT_TRUE(w.get("标签3").isVisible());
}

TEST_F(ConversationTest, UnpronounceableQuestionsAreNamed) {
  writeTable(table_);
  start();
  ui::Window& w = openWindow();
  w.get("按钮2").click();
  // The recognizer reports the phrases it could not load once loading ends, and the user is told
  // which they are.
  conversationRecognizer.finishLoading({"你是谁"});
  ASSERT_EQ(messageTexts().size(), 1u);
  EXPECT_NE(messageTexts()[0].find("你是谁"), std::string::npos);
}

TEST_F(ConversationTest, TheShippedTableAnswersFromTheFirstStart) {
  std::filesystem::copy_file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / "参数.ini", folder / "参数.ini");
  start();
  ui::Window& w = openWindow();
  const auto& questions = w.get<ui::ListBox>("列表框1").items();
  EXPECT_GE(questions.size(), 20u);
  std::set<std::string> distinct(questions.begin(), questions.end());
  // The first match wins, so the answer of a repeated question could never be given.
  EXPECT_EQ(distinct.size(), questions.size());
  // An empty question would match the empty text of the start and push aside the default answer.
  EXPECT_FALSE(distinct.contains(""));
  const auto& commands = program->state().phrases;
  // This list counts from 1, so the loop includes size(). A question that is also a command would
  // be heard by both recognizers when both listen.
  for (int k = 1; k <= commands.size(); ++k) EXPECT_FALSE(distinct.contains(commands.element(k))) << "a command too";
  w.get("按钮2").click();
  EXPECT_EQ(answer(w).text(), "对不起，我没听懂，请再说一遍。");
  conversationRecognizer.say("你是谁");
  EXPECT_EQ(answer(w).text(), "我是你的电脑，也是你的语音助手。");
}
