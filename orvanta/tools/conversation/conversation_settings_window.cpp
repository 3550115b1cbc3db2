/*
 * Edits the conversation table with the window's list as the working copy: Created fills it from
 * the settings, the add and delete buttons change only the list, and Destroying writes all of it
 * back. The default answer takes its own path through 按钮6, so text typed there without that button
 * is not stored. Both paths report a failed write through tellNotSaved().
 */
#include "orvanta/tools/conversation/conversation_settings_window.h"

#include "common/ini_file.h"
#include "orvanta/commands/command_rules.h"

#include "orvanta/tools/conversation/conversation_settings_window_design.h"
#include "orvanta/tools/conversation/conversation_table.h"

namespace orvanta {

namespace {

constexpr const char* kTitle = "温馨提示:";

ui::ReportList& table(const ui::Window& w) { return w.get<ui::ReportList>("超级列表框1"); }

} // namespace

void ConversationSettingsWindow::open(ui::Window& owner) {
  auto window = toolkit_.createWindow(conversationSettingsWindowDesign());
  // Bound before the modal run, so that Created finds its handler and the list is filled.
  bind(*window);
  toolkit_.runModal(*window, &owner);
}

void ConversationSettingsWindow::bind(ui::Window& w) {
  w.on(ui::Event::Created, [this, &w] {
    std::vector<std::vector<std::string>> rows;
    for (auto& pair : loadConversationPairs(settings_)) rows.push_back({pair.question, pair.answer});
    table(w).setRows(std::move(rows));
    w.get<ui::EditBox>("编辑框4").setText(settings_.read(settings::kDefaultAnswer));
  });
  w.get("按钮1").on(ui::Event::Clicked, [this, &w] { add(w); });
  w.get("按钮3").on(ui::Event::Clicked, [this, &w] { removeSelected(w); });
  w.get("按钮6").on(ui::Event::Clicked, [this, &w] {
    if (!settings_.write(settings::kDefaultAnswer, w.get<ui::EditBox>("编辑框4").text())) tellNotSaved("默认回答");
  });
  w.on(ui::Event::Destroying, [this, &w] { save(w); });
}

void ConversationSettingsWindow::add(ui::Window& w) {
  ui::ReportList& list = table(w);
  // With 999 rows one more is accepted; with 1000 the request is refused before the boxes are
  // read.
  if (list.rows().size() >= static_cast<size_t>(kMaxConversationPairs)) {
    toolkit_.dialogs().messageBox("最多只能设置 " + std::to_string(kMaxConversationPairs) + " 组对话。", ui::kIconInformation,
                                  kTitle);
    return;
  }
  // The row holds what the file will hold: one line each.
  std::string question = common::singleLine(w.get<ui::EditBox>("编辑框1").text());
  if (isTooLongToSay(question)) {
    toolkit_.dialogs().messageBox("说的话太长了，最多" + std::to_string(kLongestPhrase) + "个字！", ui::kIconInformation,
                                  kTitle);
    return;
  }
  auto rows = list.rows();
  rows.push_back({std::move(question), common::singleLine(w.get<ui::EditBox>("编辑框2").text())});
  list.setRows(std::move(rows));
}

void ConversationSettingsWindow::removeSelected(ui::Window& w) {
  ui::ReportList& list = table(w);
  int selected = list.selection();
  if (selected < 0) {
    toolkit_.dialogs().messageBox("请先在列表中选中要删除的一组对话。", ui::kIconInformation, kTitle);
    return;
  }
  auto rows = list.rows();
  // The selection is the row's index from 0, so selection 2 removes the third pair. The rows after
  // it move up, and saving renumbers them.
  rows.erase(rows.begin() + selected);
  list.setRows(std::move(rows));
  // Without this, a second click on delete could remove the row that moved into the gap.
  list.select(-1);
}

void ConversationSettingsWindow::save(const ui::Window& w) {
  std::vector<ConversationPair> pairs;
  // Relies on two columns in each row, which both the Created handler and add() supply.
  for (const auto& row : table(w).rows()) pairs.push_back({row[0], row[1]});
  if (!saveConversationPairs(settings_, pairs)) tellNotSaved("对话表");
}

void ConversationSettingsWindow::tellNotSaved(const std::string& what) {
  // Read now, while it still belongs to the write that failed. The posted call uses this object,
  // which must therefore outlive the window.
  std::string problem = settings_.problem();
  // Posted: the window may be going away when this is told.
  toolkit_.post([this, text = what + "没有保存：参数.ini 无法写入。" + (problem.empty() ? "" : "\n" + problem)] {
    toolkit_.dialogs().messageBox(text, ui::kIconStop, kTitle);
  });
}

} // namespace orvanta
