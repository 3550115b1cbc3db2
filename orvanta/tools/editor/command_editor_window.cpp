/*
 * Edits the command library one record at a time in a modal window. showRecord() fills the
 * controls from the record under the library's cursor and notes its number in ordinal_; walking,
 * modifying and deleting first put the cursor back on that number. entered() turns the selected
 * page into a record, which addCommand or modifyCommand accepts or refuses. Each successful change
 * sets changed_, and open() then calls libraryChanged_ once the window has closed.
 */
#include "orvanta/tools/editor/command_editor_window.h"

#include "orvanta/commands/command_rules.h"
#include "orvanta/commands/key_list.h"
#include "orvanta/tools/editor/command_editor_window_design.h"
#include "orvanta/tools/editor/phrase_sound_warning.h"

#include <algorithm>

namespace orvanta {

namespace {

// The button's caption is also its state: toggleLiveCoordinates() compares it with this text, so
// it must equal the caption of 按钮5 in the design. Both captions keep &Z, so the same shortcut
// starts and stops.
constexpr const char* kLiveCoordinatesOff = "实时显示坐标(&Z)";
constexpr const char* kLiveCoordinatesOn = "按Alt + Z键停止(&Z)";
constexpr int kLiveCoordinatesInterval = 100;
// Index i means the same key here, in kKeyMembers, in Controls::keys and in unlistedKeys_; their
// order must agree.
constexpr CommandField kKeyFields[3] = {CommandField::第一键, CommandField::第二键, CommandField::第三键};
constexpr int CommandRecord::*kKeyMembers[3] = {&CommandRecord::第一键, &CommandRecord::第二键, &CommandRecord::第三键};

} // namespace

// Looks up the controls by name once. It holds references into the window, so it must not be used
// after the window is gone.
struct CommandEditorWindow::Controls {
  explicit Controls(ui::Window& w)
      : ordinal(w.get<ui::Label>("标签3")), phrase(w.get<ui::EditBox>("编辑框2")), pages(w.get<ui::TabControl>("选择夹1")),
        path(w.get<ui::EditBox>("编辑框3")), address(w.get<ui::EditBox>("编辑框10")), x(w.get<ui::EditBox>("编辑框4")),
        y(w.get<ui::EditBox>("编辑框5")), clickKind(w.get<ui::ComboBox>("组合框3")),
        keys{&w.get<ui::ComboBox>("组合框1"), &w.get<ui::ComboBox>("组合框2"), &w.get<ui::ComboBox>("组合框4")},
        text(w.get<ui::EditBox>("编辑框12")), description(w.get<ui::EditBox>("编辑框11")),
        jumpTo(w.get<ui::EditBox>("编辑框9")), liveCoordinates(w.get<ui::Button>("按钮5")), timer(w.get<ui::Timer>("时钟1")),
        startWithSystem(w.get<ui::CheckBox>("选择框2")), autoControl(w.get<ui::CheckBox>("选择框3")) {}

  ui::Label& ordinal;
  ui::EditBox& phrase;
  ui::TabControl& pages;
  ui::EditBox& path;
  ui::EditBox& address;
  ui::EditBox& x;
  ui::EditBox& y;
  ui::ComboBox& clickKind;
  std::array<ui::ComboBox*, 3> keys;
  ui::EditBox& text;
  ui::EditBox& description;
  ui::EditBox& jumpTo;
  ui::Button& liveCoordinates;
  ui::Timer& timer;
  ui::CheckBox& startWithSystem;
  ui::CheckBox& autoControl;
};

CommandEditorWindow::CommandEditorWindow(ui::Toolkit& toolkit, CommandLibrary& library,
                                         const platform::Services& services, speech::PhraseChecker& checker,
                                         std::function<bool()> digitDictationOn, std::function<void()> libraryChanged)
    : toolkit_(toolkit), library_(library), services_(services), checker_(checker), digitDictationOn_(std::move(digitDictationOn)),
      libraryChanged_(std::move(libraryChanged)) {}

void CommandEditorWindow::open() {
  // A second call while runModal is still running only raises the window already there.
  if (window_) {
    window_->bringToFront();
    return;
  }
  if (!library_.isOpen()) {
    toolkit_.dialogs().messageBox(digitDictationOn_()
                                      ? "正在专录数字，命令库暂时关闭：请先取消“专录数字”，再编辑命令。"
                                      : "命令库没有打开，不能编辑命令。",
                                  ui::kIconInformation, "温馨提示:");
    return;
  }
  auto window = toolkit_.createWindow(commandEditorWindowDesign());
  // Both pointers must be set before bindEvents(), which reads them. The flags are cleared so that
  // nothing carries over from the previous opening.
  Controls controls(*window);
  window_ = window.get();
  controls_ = &controls;
  changed_ = false;
  unlistedKeys_ = {};
  bindEvents();
  // The checker is kept ready only while the window runs, since soundsRight() is the one to use
  // it.
  checker_.prepare();
  toolkit_.runModal(*window);
  checker_.release();
  // The controls are a local of this call, so the pointers are dropped before it returns and
  // before libraryChanged_ runs; window() is already null in that callback.
  window_ = nullptr;
  controls_ = nullptr;
  if (changed_ && libraryChanged_) libraryChanged_();
}

void CommandEditorWindow::bindEvents() {
  ui::Window& w = *window_;
  Controls& c = *controls_;
  w.on(ui::Event::Created, [this] {
    library_.goFirst();
    showRecord();
    if (bindOptions_) bindOptions_(controls_->startWithSystem, controls_->autoControl);
  });
  w.get("按钮4").on(ui::Event::Clicked, [this] { walk([](CommandLibrary& l) { l.goFirst(); }); });
  w.get("按钮7").on(ui::Event::Clicked, [this] {
    // walk() takes a plain function pointer, so these lambdas cannot capture. Stepping back from
    // record 1 lands before the first and is put back on it.
    walk([](CommandLibrary& l) {
      l.skip(-1);
      if (l.isBeforeFirst()) l.goFirst();
    });
  });
  w.get("按钮8").on(ui::Event::Clicked, [this] {
    walk([](CommandLibrary& l) {
      l.skip(1);
      if (l.isPastLast()) l.goLast();
    });
  });
  w.get("按钮9").on(ui::Event::Clicked, [this] { walk([](CommandLibrary& l) { l.goLast(); }); });
  w.get("按钮3").on(ui::Event::Clicked, [this] { jump(); });
  w.get("按钮10").on(ui::Event::Clicked, [this] { add(); });
  w.get("按钮11").on(ui::Event::Clicked, [this] { modify(); });
  w.get("按钮1").on(ui::Event::Clicked, [this] { remove(); });
  w.get("按钮12").on(ui::Event::Clicked, [this] {
    if (!services_.shell.openHelpPage("编辑命令")) tell({"没有找到这个窗口的帮助页面。"});
  });
  w.get("按钮2").on(ui::Event::Clicked, [this] {
    if (auto file = toolkit_.dialogs().openFile()) controls_->path.setText(*file);
  });
  w.get("按钮6").on(ui::Event::Clicked, [this] { services_.shell.open(services_.desktop.favoritesFolder().string()); });
  c.liveCoordinates.on(ui::Event::Clicked, [this] { toggleLiveCoordinates(); });
  // While the timer runs, each tick overwrites both coordinate boxes, including anything typed
  // there.
  c.timer.on(ui::Event::TimerTick, [this] {
    platform::Point at = services_.input.pointerPosition();
    controls_->x.setText(std::to_string(at.x));
    controls_->y.setText(std::to_string(at.y));
  });
  for (size_t i = 0; i < c.keys.size(); ++i)
    c.keys[i]->on(ui::Event::Changed, [this, i] { unlistedKeys_[i].reset(); });
}

void CommandEditorWindow::showRecord() {
  Controls& c = *controls_;
  // Deleting the last record can leave the cursor past the end; the new last one is shown then.
  if (library_.isPastLast()) library_.goLast();
  ordinal_ = library_.currentOrdinal();
  CommandRecord r = library_.readRecord();
  c.ordinal.setCaption("序    号：    " + std::to_string(ordinal_) + "/" + std::to_string(library_.recordCount()));
  c.phrase.setText(r.语音命令);
  // The record's type number doubles as the tab index. Only that page's boxes are filled below;
  // those of the other pages keep what they held.
  c.pages.select(r.命令类型);
  switch (static_cast<CommandType>(r.命令类型)) {
  case CommandType::OpenFile: c.path.setText(r.执行); break;
  case CommandType::OpenWebAddress: c.address.setText(r.执行); break;
  case CommandType::MouseClick:
    c.x.setText(std::to_string(r.横坐标));
    c.y.setText(std::to_string(r.纵坐标));
    c.clickKind.select(r.点击类型);
    break;
  case CommandType::KeyCombination: {
    for (size_t i = 0; i < 3; ++i) {
      int code = r.*kKeyMembers[i];
      int entry = keyEntryOf(code);
      c.keys[i]->select(entry);
      // Set after select(), so that a Changed event raised by the selection could not clear it. A
      // code missing from the list leaves the box without a choice and is remembered here; kNoKey
      // is not.
      unlistedKeys_[i] = entry < 0 && code != kNoKey ? std::optional<int>(code) : std::nullopt;
    }
    break;
  }
  case CommandType::TypeText: c.text.setText(r.执行); break;
  case CommandType::BuiltIn: c.description.setText(r.执行); break;
  }
}

bool CommandEditorWindow::backToRecord() {
  library_.goTo(ordinal_);
  return !library_.isBeforeFirst() && !library_.isPastLast();
}

// Relies on the tabs standing in the order of the CommandType values.
CommandType CommandEditorWindow::page() const { return static_cast<CommandType>(controls_->pages.selection()); }

CommandEditorWindow::Entry CommandEditorWindow::entered() const {
  Controls& c = *controls_;
  Entry e;
  CommandRecord& r = e.record;
  r.命令类型 = static_cast<int>(page());
  r.语音命令 = c.phrase.text();
  switch (page()) {
  case CommandType::OpenFile: r.执行 = c.path.text(); break;
  case CommandType::OpenWebAddress: r.执行 = c.address.text(); break;
  case CommandType::MouseClick: {
    // Both coordinates must parse; otherwise the record keeps its defaults and the problem travels
    // with it to addCommand or modifyCommand.
    auto x = typedWholeNumber(c.x.text()), y = typedWholeNumber(c.y.text());
    if (x && y) {
      r.横坐标 = *x;
      r.纵坐标 = *y;
    } else {
      e.problem = ui::Notice{"横坐标和纵坐标要填整数！"};
    }
    // With nothing selected the index is negative and becomes 0, the first click kind.
    r.点击类型 = std::max(c.clickKind.selection(), 0);
    break;
  }
  case CommandType::KeyCombination:
    for (size_t i = 0; i < 3; ++i) {
      int entry = c.keys[i]->selection();
      r.*kKeyMembers[i] = entry < 0 ? kNoKey : c.keys[i]->itemData(entry);
    }
    break;
  case CommandType::TypeText: r.执行 = c.text.text(); break;
  case CommandType::BuiltIn: r.执行 = c.description.text(); break;
  }
  return e;
}

ScreenExtent CommandEditorWindow::screen() const {
  platform::ScreenSize size = services_.screen.size();
  return {size.width, size.height};
}

void CommandEditorWindow::add() {
  Entry e = entered();
  // The sound check is passed as a function, so addCommand decides whether and when the user is
  // asked. Ordinal 0 means no stored phrase is left out of the comparison.
  EditOutcome outcome =
      addCommand(library_, e.record, screen(), e.problem, [&] { return soundsRight(e.record.语音命令, 0); });
  if (!outcome.notice.text.empty()) tell(outcome.notice);
  if (!outcome.written) return; // what the user typed stays for another try
  changed_ = true;
  showRecord();
}

void CommandEditorWindow::modify() {
  if (!backToRecord()) return;
  Entry e = entered();
  // Only the listed fields are to be written. If the second key's code is unlisted, 第二键 is taken
  // out, because entered() would supply kNoKey for it.
  std::vector<CommandField> fields = fieldsOfPage(page());
  for (size_t i = 0; i < 3; ++i)
    if (unlistedKeys_[i]) std::erase(fields, kKeyFields[i]); // no key picked: the stored one stays
  // Only a new wording is checked: the user has been told about the stored one before.
  const bool reworded = e.record.语音命令 != library_.readRecord().语音命令;
  EditOutcome outcome = modifyCommand(library_, e.record, fields, screen(), e.problem,
                                      [&] { return !reworded || soundsRight(e.record.语音命令, ordinal_); });
  if (!outcome.notice.text.empty()) tell(outcome.notice);
  if (!outcome.written) return;
  changed_ = true;
  showRecord();
}

void CommandEditorWindow::remove() {
  backToRecord();
  // Asked before the confirmation, so the user is not questioned about a record that may not be
  // deleted.
  if (auto refused = checkDeletable(library_)) {
    tell(*refused);
    return;
  }
  ui::Dialogs& dialogs = toolkit_.dialogs();
  if (dialogs.messageBox("您确定删除吗?", ui::kYesNo | ui::kIconQuestion, "请问:") != ui::kAnswerYes) {
    dialogs.messageBox("您取消了删除!", ui::kIconInformation, "提示:");
    return;
  }
  if (!library_.deleteCurrent()) {
    tell({"删除失败！\n" + library_.writeFailure()});
    return;
  }
  changed_ = true;
  showRecord(); // the record that moved up into the deleted one's place, or the new last one
}

void CommandEditorWindow::walk(void (*move)(CommandLibrary&)) {
  // The step counts from the record shown: with 5 on screen and the cursor moved elsewhere to 9,
  // the next one is 6.
  backToRecord();
  move(library_);
  showRecord();
}

void CommandEditorWindow::jump() {
  auto ordinal = typedWholeNumber(controls_->jumpTo.text());
  int count = library_.recordCount();
  // Checked before the cursor moves, so a bad number changes nothing; with an empty library every
  // number is refused.
  if (!ordinal || *ordinal < 1 || *ordinal > count) {
    tell({"请输入1到" + std::to_string(count) + "之间的序号！"});
    return;
  }
  library_.goTo(*ordinal);
  showRecord();
}

bool CommandEditorWindow::soundsRight(const std::string& phrase, int ownOrdinal) {
  std::vector<std::string> inUse = library_.phrases();
  // Ordinals start at 1 and the vector at 0: re-wording record 3 removes index 2, so its own old
  // phrase cannot count as a clash.
  if (ownOrdinal >= 1 && ownOrdinal <= static_cast<int>(inUse.size())) inUse.erase(inUse.begin() + (ownOrdinal - 1));
  std::string warning = phraseSoundWarning(phrase, checker_.check(phrase, inUse));
  return warning.empty() ||
         toolkit_.dialogs().messageBox(warning, ui::kYesNo | ui::kIconQuestion, "询问:") == ui::kAnswerYes;
}

void CommandEditorWindow::toggleLiveCoordinates() {
  Controls& c = *controls_;
  bool start = c.liveCoordinates.caption() == kLiveCoordinatesOff;
  c.liveCoordinates.setCaption(start ? kLiveCoordinatesOn : kLiveCoordinatesOff);
  // An interval of 0 stops the ticks.
  c.timer.setInterval(start ? kLiveCoordinatesInterval : 0);
}

void CommandEditorWindow::tell(const ui::Notice& notice) {
  toolkit_.dialogs().messageBox(notice.text, notice.flags, notice.title);
}

} // namespace orvanta
