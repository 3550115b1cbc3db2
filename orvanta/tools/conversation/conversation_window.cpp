/*
 * Answers recognised phrases from the stored pairs, in two text boxes and aloud. Created loads the
 * pairs and gives the recognizer its phrases, the start button begins listening, and each result
 * reaches answer() through the handler set in the constructor. The end button and the window's
 * destruction both go through stopListening(). The pairs and the default answer are read once for
 * each window, so changes made in the settings window take effect when the conversation is next
 * opened.
 */
#include "orvanta/tools/conversation/conversation_window.h"

#include "orvanta/commands/command_rules.h"

#include "orvanta/tools/conversation/conversation_colours.h"
#include "orvanta/tools/conversation/conversation_window_design.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr const char* kTitle = "温馨提示:";

ui::EditBox& heardBox(const ui::Window& w) { return w.get<ui::EditBox>("编辑框1"); }
ui::EditBox& answerBox(const ui::Window& w) { return w.get<ui::EditBox>("编辑框2"); }

} // namespace

ConversationWindow::ConversationWindow(ui::Toolkit& toolkit, const SettingsFile& settings,
                                       speech::Synthesizer& synthesizer, speech::Recognizer& recognizer)
    : toolkit_(toolkit), settings_(settings), synthesizer_(synthesizer), recognizer_(recognizer),
      settingsWindow_(toolkit, settings) {
  // The handlers belong to the recognizer and not to the window, so each checks for an open window
  // first; a phrase that arrives after closing is dropped.
  recognizer_.setResultHandler([this](const std::string& phrase) {
    if (ui::Window* w = openWindow()) answer(*w, phrase);
  });
  recognizer_.setLoadedHandler([this](const std::vector<std::string>& unsayable) {
    if (!unsayable.empty() && openWindow()) tellUnpronounceable(unsayable);
  });
}

void ConversationWindow::open() {
  // One window and one recognizer at a time: a second copy would answer every question twice.
  if (!openWindow()) window_ = build();
  window_->bringToFront();
}

std::unique_ptr<ui::Window> ConversationWindow::build() {
  auto window = toolkit_.createWindow(conversationWindowDesign());
  ui::Window& w = *window;
  w.on(ui::Event::Created, [this, &w] { load(w); });
  w.get("按钮2").on(ui::Event::Clicked, [this, &w] { start(w); });
  w.get("按钮3").on(ui::Event::Clicked, [this, &w] { end(w); });
  w.get("按钮1").on(ui::Event::Clicked, [this, &w] { settingsWindow_.open(w); });
  w.get("按钮4").on(ui::Event::Clicked, [this, &w] { toggleWidth(w); });
  w.on(ui::Event::Destroying, [this] { stopListening(); });
  return window;
}

// The list box shows each question, but only those neither empty nor too long become phrases. For
// a good question, an empty one and one too long, phrases_ gets the first and tooLong_ gets the
// number 3.
void ConversationWindow::load(ui::Window& w) {
  pairs_ = loadConversationPairs(settings_);
  std::vector<std::string> questions;
  phrases_.clear();
  tooLong_.clear();
  for (size_t i = 0; i < pairs_.size(); ++i) {
    const std::string& question = pairs_[i].question;
    questions.push_back(question);
    if (isTooLongToSay(question))
      tooLong_.push_back(static_cast<int>(i) + 1);
    else if (!question.empty())
      phrases_.push_back(question);
  }
  w.get<ui::ListBox>("列表框1").setItems(std::move(questions));
  recognizer_.setPhraseList(phrases_);
  defaultAnswer_ = settings_.read(settings::kDefaultAnswer);
}

void ConversationWindow::start(ui::Window& w) {
  if (!recognizer_.start(speech::kChinese) && !recognizer_.audioInputProblem().empty())
    toolkit_.dialogs().messageBox("没有可用的声音输入（麦克风），对话听不到你说的话。请接好麦克风，确认声音服务在运行。\n（" +
                                      recognizer_.audioInputProblem() + "）",
                                  ui::kIconStop, kTitle);
  if (listeningFor_) listeningFor_(phrases_);
  // The empty phrase opens the conversation: a pair with an empty question supplies the greeting,
  // otherwise the default answer does. This happens even when the recognizer did not start.
  answer(w, "");
  if (!tooLong_.empty()) tellTooLong();
}

void ConversationWindow::end(ui::Window& w) {
  stopListening();
  heardBox(w).setText("");
  answerBox(w).setText("");
}

// Also runs while the window is being destroyed, so it touches no controls; end() clears the boxes
// itself. The empty list says that no phrase is listened for any more.
void ConversationWindow::stopListening() {
  recognizer_.stop();
  if (listeningFor_) listeningFor_({});
}

void ConversationWindow::answer(ui::Window& w, const std::string& heard) {
  heardBox(w).setText(heard);
  // The match must be exact, and the first of several equal questions wins. A match is shown in
  // red, the default answer in blue.
  auto pair = std::find_if(pairs_.begin(), pairs_.end(), [&](const ConversationPair& p) { return p.question == heard; });
  bool matched = pair != pairs_.end();
  answerBox(w).setText(matched ? pair->answer : defaultAnswer_);
  int colour = matched ? kConversationRed : kConversationBlue;
  heardBox(w).setTextColour(colour);
  answerBox(w).setTextColour(colour);
  // An empty answer is not spoken, but the observer is still told of it.
  if (!answerBox(w).text().empty()) synthesizer_.speak(answerBox(w).text());
  if (observer_) observer_(heard, answerBox(w).text());
}

void ConversationWindow::toggleWidth(ui::Window& w) {
  ui::Control& button = w.get("按钮4");
  // The caption is the only record of the width: \">>\" means the window is narrow and this click
  // widens it.
  bool narrow = button.caption() == ">>";
  button.setCaption(narrow ? "<<" : ">>");
  w.resize(narrow ? kConversationWideWidth : kConversationNarrowWidth, w.rect().height);
  // A frame thinner than Windows' would leave a sliver of them inside the narrow window.
  for (const char* beyond : {"标签3", "列表框1"}) w.get(beyond).setVisible(narrow);
}

void ConversationWindow::tellTooLong() {
  std::string pairs;
  // Pairs 2 and 5 give "第2组、第5组".
  for (int number : tooLong_) pairs += (pairs.empty() ? "第" : "、第") + std::to_string(number) + "组";
  tooLong_.clear(); // once for the table this window read
  toolkit_.dialogs().messageBox(pairs + "预设的话太长了（最多" + std::to_string(kLongestPhrase) + "个字），对话时听不到。",
                                ui::kIconInformation, kTitle);
}

void ConversationWindow::tellUnpronounceable(const std::vector<std::string>& questions) {
  std::string list;
  for (const auto& q : questions) list += "\n" + q;
  toolkit_.dialogs().messageBox("下面这些预设的话无法读出，对话时听不到它们：" + list, ui::kIconInformation, kTitle);
}

} // namespace orvanta
