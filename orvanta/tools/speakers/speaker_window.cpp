/*
 * Lists the speaker profiles and carries out the user's choices on them. The button handlers leave
 * the work to profiles_ and pass its result through succeeded, which shows a message on failure.
 * names_ holds the plain names in line order, because the line of the chosen profile carries an
 * added mark. profilesChanged_ runs only after a successful choose or restore.
 */
#include "orvanta/tools/speakers/speaker_window.h"

#include "orvanta/tools/speakers/speaker_window_design.h"

namespace orvanta {

namespace {

constexpr const char* kBackupFilter = "语音用户备份(*.speakers)|*.speakers|所有文件(*.*)|*.*";
constexpr const char* kTitle = "温馨提示:";

// The value none breaks out to the empty string at the end. The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a new kind of problem.
std::string problemText(speech::ProfileProblem problem, const std::string& name) {
  using P = speech::ProfileProblem;
  switch (problem) {
  case P::none: break;
  case P::badName: return "用户名不能为空，不能超过二十个汉字，不能以“.”开头，也不能含有“/”“\\”或控制字符。";
  case P::exists: return "已经有名为“" + name + "”的用户。";
  case P::notFound: return "没有名为“" + name + "”的用户。";
  case P::inUse: return "“" + name + "”正在使用，不能删除。请先使用另一个用户。";
  case P::cannotWrite: return "无法写入。请检查文件夹的权限和磁盘空间。";
  case P::badArchive: return "这个文件不是语音用户的备份，或者已经损坏。没有恢复任何用户。";
  }
  return {};
}

} // namespace

void SpeakerWindow::open() {
  if (!window_ || window_->isClosing()) build();
  window_->bringToFront();
}

void SpeakerWindow::build() {
  window_ = toolkit_.createWindow(speakerWindowDesign());
  ui::Window& w = *window_;
  w.get("使用按钮").on(ui::Event::Clicked, [this] { useSelected(); });
  w.get("列表框1").on(ui::Event::DoubleClicked, [this] { useSelected(); });
  w.get("删除按钮").on(ui::Event::Clicked, [this] { deleteSelected(); });
  w.get("新建按钮").on(ui::Event::Clicked, [this] { createProfile(); });
  w.get("备份按钮").on(ui::Event::Clicked, [this] { backUp(); });
  w.get("恢复按钮").on(ui::Event::Clicked, [this] { restore(); });
  fill();
  w.show();
}

// Replaces names_ and the lines together, since selectedName turns a line number straight into an
// index of names_.
void SpeakerWindow::fill() {
  names_ = profiles_.names();
  const std::string chosen = profiles_.chosen();
  std::vector<std::string> lines;
  // Stays -1 when no name equals the chosen one, so no line's index is passed to select.
  int chosenLine = -1;
  for (const std::string& name : names_) {
    if (name == chosen) chosenLine = static_cast<int>(lines.size());
    lines.push_back(name == chosen ? name + "（正在使用）" : name);
  }
  auto& list = window_->get<ui::ListBox>("列表框1");
  list.setItems(std::move(lines));
  list.select(chosenLine);
}

std::optional<std::string> SpeakerWindow::selectedName() const {
  const int line = window_->get<ui::ListBox>("列表框1").selection();
  // Covers both a missing selection and a line beyond names_.
  if (line < 0 || line >= static_cast<int>(names_.size())) return std::nullopt;
  return names_[static_cast<size_t>(line)];
}

void SpeakerWindow::useSelected() {
  const auto name = selectedName();
  // Choosing the profile already in use stops here, so the recognizer is not made to listen anew
  // for nothing.
  if (!name || *name == profiles_.chosen()) return;
  if (!succeeded(profiles_.choose(*name), *name)) return;
  fill();
  profilesChanged_();
}

void SpeakerWindow::deleteSelected() {
  const auto name = selectedName();
  if (!name) {
    toolkit_.dialogs().messageBox("请先在列表中选中要删除的用户。", ui::kIconInformation, kTitle);
    return;
  }
  if (toolkit_.dialogs().messageBox("确定要删除用户“" + *name + "”和他的训练结果吗?", ui::kYesNo | ui::kIconQuestion,
                                    kTitle) != ui::kAnswerYes)
    return;
  // The result is not needed: succeeded has shown any problem, and the list is refilled either way
  // to match the profiles that exist.
  succeeded(profiles_.remove(*name), *name);
  fill();
}

void SpeakerWindow::createProfile() {
  auto& box = window_->get<ui::EditBox>("编辑框1");
  const std::string name = box.text();
  // On failure the typed name stays in the box, so the user can correct it.
  if (!succeeded(profiles_.create(name), name)) return;
  box.setText("");
  fill();
}

void SpeakerWindow::backUp() {
  const auto file = toolkit_.dialogs().saveFile(kBackupFilter, "训练备份", "", "语音用户.speakers");
  if (!file || !succeeded(profiles_.backUp(*file), "")) return;
  toolkit_.dialogs().messageBox("所有用户的训练结果已经备份到\n" + *file, ui::kIconInformation, kTitle);
}

void SpeakerWindow::restore() {
  const auto file = toolkit_.dialogs().openFile(kBackupFilter, "从备份恢复");
  if (!file) return;
  if (toolkit_.dialogs().messageBox("备份中的用户会替换同名用户的训练结果，其他用户不变。继续吗?",
                                    ui::kYesNo | ui::kIconQuestion, kTitle) != ui::kAnswerYes)
    return;
  const bool restored = succeeded(profiles_.restore(*file), "");
  // Refilled after a failure too, while profilesChanged_ waits for a success.
  fill();
  if (restored) profilesChanged_();
}

bool SpeakerWindow::succeeded(speech::ProfileProblem problem, const std::string& name) {
  if (problem == speech::ProfileProblem::none) return true;
  toolkit_.dialogs().messageBox(problemText(problem, name), ui::kIconStop, kTitle);
  return false;
}

} // namespace orvanta
