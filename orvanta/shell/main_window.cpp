/*
 * Ties the designed window to the rest of the program. Controls looks up the controls once by
 * name, the constructor binds the window's own commands, and callers attach theirs through on().
 * start() then loads settings, phrases and voices into the window or the shared ProgramState and
 * shows the window last; a callback for automatic control must be set before that call. Mode,
 * language, visibility and enabled commands have no fields of their own: they are read back from
 * the controls.
 */
#include "orvanta/shell/main_window.h"

#include "common/atomic_file.h"
#include "orvanta/commands/list_box_lines.h"
#include "orvanta/shell/artwork.h"
#include "orvanta/shell/main_window_design.h"
#include "orvanta/shell/start_rules.h"

namespace orvanta {

namespace {

// The designed height of 368 less the strip's 20. NewsStrip receives the same number.
constexpr int kFramedHeight = 348; // the news strip at the bottom is cut off until switched on
constexpr std::string_view kSkinFolder = "界面图片";

} // namespace

// The controls, looked up by their design names once.
struct MainWindow::Controls {
  // The texts are keys into mainWindowDesign() and must match it exactly. Menu items are found by
  // their designed captions, so this has to run before start() or toggleVisibility() changes any
  // of them. The list box wrapper is built from list and must be declared after it.
  explicit Controls(ui::Window& w)
      : picture(w.get<ui::PictureBox>("图片框1")), log(w.get<ui::EditBox>("编辑框1")),
        list(w.get<ui::ListBox>("列表框1")), lines(list), chinese(w.get<ui::CheckBox>("中文单选框")),
        english(w.get<ui::CheckBox>("英文单选框")), listSwitch(w.get<ui::CheckBox>("选择框1")),
        chatRelay(w.get<ui::CheckBox>("ＱＱ聊天选择框")), typingMode(w.get<ui::CheckBox>("语音打字单选框")),
        controlMode(w.get<ui::CheckBox>("语音控制单选框")), mixedMode(w.get<ui::CheckBox>("混合模式单选框")),
        digitDictation(w.get<ui::CheckBox>("专录数字选择框")), status(w.get<ui::StatusBar>("状态条1")),
        volume(w.get<ui::Slider>("滑块条1")), newsStrip(w.get<ui::HtmlBrowser>("超文本浏览框2")),
        hiddenLink(w.get<ui::HyperLink>("超级链接框1")), chatTimer(w.get<ui::Timer>("时钟1")),
        controlMenu(w.menuItem("语音控制")), startControl(w.menuItem("开始控制")),
        pauseControl(w.menuItem("暂停控制")), continueControl(w.menuItem("继续控制")),
        stopControl(w.menuItem("停止控制")), recognitionLog(w.menuItem("识别记录")), onTop(w.menuItem("显示最前")), hideShow(w.menuItem("隐藏窗口")),
        quit(w.menuItem("退出程序")), nextSkin(w.menuItem("七十二变")), engineDownload(w.menuItem("引擎下载")),
        voiceTraining(w.menuItem("声音训练")), editCommands(w.menuItem("编辑命令")), customMenus(w.menuItem("定义菜单")),
        readAloud(w.menuItem("语音朗读")), conversation(w.menuItem("人机对话")),
        screenCapture(w.menuItem("屏幕截图")), recording(w.menuItem("开始录音")),
        calendar(w.menuItem("万年双历")), quenwick(w.menuItem("Quenwick")),
        userGuide(w.menuItem("使用说明")), demoUnpacking(w.menuItem("下载解压")), demoInstallingEngines(w.menuItem("安装引擎")),
        demoSettings(w.menuItem("软件设置")), demoAddingCommands(w.menuItem("添加命令")),
        demoDemonstration(w.menuItem("效果演示")), updateCheck(w.menuItem("升级检测")), website(w.menuItem("官方网站")),
        feedback(w.menuItem("意见反馈")), dictionary(w.menuItem("在线词典")), translation(w.menuItem("英汉互译")),
        historyToday(w.menuItem("回顾今日")), weather(w.menuItem("天气预报")), news(w.menuItem("在线新闻")), chooseSpeaker(w.menuItem("选择用户")),
        backUpTraining(w.menuItem("训练备份")) {
    // Placeholder order puts entry n of the settings at index n - 1.
    for (std::string_view entry : settings::kCustomMenuPlaceholders) customEntries.push_back(&w.menuItem(entry));
  }

  // References to the window's controls, so this struct must not outlive the window; MainWindow
  // declares window_ first, which destroys it last of the two.
  ui::PictureBox& picture;
  ui::EditBox& log;
  ui::ListBox& list;
  ListBoxLines lines;
  ui::CheckBox& chinese;
  ui::CheckBox& english;
  ui::CheckBox& listSwitch;
  ui::CheckBox& chatRelay;
  ui::CheckBox& typingMode;
  ui::CheckBox& controlMode;
  ui::CheckBox& mixedMode;
  ui::CheckBox& digitDictation;
  ui::StatusBar& status;
  ui::Slider& volume;
  ui::HtmlBrowser& newsStrip;
  ui::HyperLink& hiddenLink;
  ui::Timer& chatTimer;
  ui::MenuItem& controlMenu;
  ui::MenuItem& startControl;
  ui::MenuItem& pauseControl;
  ui::MenuItem& continueControl;
  ui::MenuItem& stopControl;
  ui::MenuItem& recognitionLog;
  ui::MenuItem& onTop;
  ui::MenuItem& hideShow;
  ui::MenuItem& quit;
  ui::MenuItem& nextSkin;
  ui::MenuItem& engineDownload;
  ui::MenuItem& voiceTraining;
  ui::MenuItem& editCommands;
  ui::MenuItem& customMenus;
  ui::MenuItem& readAloud;
  ui::MenuItem& conversation;
  ui::MenuItem& screenCapture;
  ui::MenuItem& recording;
  ui::MenuItem& calendar;
  ui::MenuItem& quenwick;
  ui::MenuItem& userGuide;
  ui::MenuItem& demoUnpacking;
  ui::MenuItem& demoInstallingEngines;
  ui::MenuItem& demoSettings;
  ui::MenuItem& demoAddingCommands;
  ui::MenuItem& demoDemonstration;
  ui::MenuItem& updateCheck;
  ui::MenuItem& website;
  ui::MenuItem& feedback;
  ui::MenuItem& dictionary;
  ui::MenuItem& translation;
  ui::MenuItem& historyToday;
  ui::MenuItem& weather;
  ui::MenuItem& news;
  ui::MenuItem& chooseSpeaker;
  ui::MenuItem& backUpTraining;
  std::vector<ui::MenuItem*> customEntries; // "我的菜单", in order
};

std::string_view MainWindow::idleIcon() { return artwork::kTrayIdle; }
std::string_view MainWindow::activeIcon() { return artwork::kTrayActive; }

// Members are initialized in the header's order, and some depend on it: settings_ reads
// programFolder_ after the parameter was moved into it, controls_ needs window_, and news_ needs
// both. Events are bound in the body, once all members exist.
MainWindow::MainWindow(ui::Toolkit& toolkit, ProgramState& state, const platform::Services& services,
                       std::filesystem::path programFolder, const WebHosts& hosts)
    : toolkit_(toolkit), state_(state), services_(services), programFolder_(std::move(programFolder)),
      settings_(programFolder_), window_(toolkit_.createWindow(mainWindowDesign())),
      controls_(std::make_unique<Controls>(*window_)),
      news_(*window_, controls_->newsStrip, controls_->news, hosts, kFramedHeight), engineDownload_(toolkit, services.shell) {
  bindEvents();
}

// Defined here because unique_ptr needs the complete Controls type to delete it, and the header
// only declares it.
MainWindow::~MainWindow() = default;

// The claim comes first, so a second copy returns before it cleans up files, shows a tray icon or
// speaks. Skin, captions and position are set while the window is hidden, so the user first sees
// it finished.
bool MainWindow::start() {
  ui::Dialogs& dialogs = toolkit_.dialogs();
  if (!services_.singleInstance.claim("Orvanta", [] {})) {
    dialogs.messageBox("程序已经运行!", ui::kIconInformation, "温馨提示:");
    return false;
  }
  // Must follow the claim: another running copy could be in the middle of a write whose temporary
  // file this would delete.
  settings_.removeUnfinishedWrites();
  ui::Window& w = *window_;
  Controls& c = *controls_;
  w.setCaption("欢迎使用 - " + std::string(kProgramTitle));

  state_.volumePair = services_.volume.levels();
  int maximum = services_.volume.maximum();
  // The slider follows the left channel only. With a system maximum of 65535, a slider maximum of
  // 100 and a left level of 32768, the position is 3276800 / 65535 = 50. The long long product
  // avoids int overflow, and a maximum of 0 skips the division.
  c.volume.setPosition(maximum > 0 ? static_cast<int>(static_cast<long long>(state_.volumePair.left) *
                                                      c.volume.maximum() / maximum)
                                   : 0);

  c.newsStrip.setVisible(false);
  w.resize(w.rect().width, kFramedHeight);
  showSkin(0);

  for (int n = 1; n <= settings::kCustomMenuEntries; ++n) {
    // The fallback is empty, so an entry the settings do not name is hidden and does not keep its
    // placeholder.
    std::string caption = settings_.read(settings::customMenuCaption(n));
    ui::MenuItem& entry = *c.customEntries[static_cast<size_t>(n - 1)];
    if (caption.empty()) {
      entry.setVisible(false);
    } else {
      entry.setCaption(caption);
    }
  }
  w.move(settings_.read(settings::kWindowLeft), settings_.read(settings::kWindowTop));

  ui::TrayIcon& trayIcon = tray();
  trayIcon.setIcon(std::string(idleIcon()));
  trayIcon.setTooltip(std::string(kProgramTitle) + "\r\n彻底解放您的双手!");
  trayIcon.show();

  std::string problems = settings_.problem();
  // Phrases are loaded even after a settings problem, so one box can report both, and neither ends
  // the start.
  std::string libraryProblems = loadPhraseList(state_.library, programFolder_, state_.phrases, c.lines);
  if (!libraryProblems.empty()) problems += (problems.empty() ? "" : "\n") + libraryProblems;
  if (!problems.empty()) dialogs.messageBox(problems, ui::kIconStop, "温馨提示:");

  // chooseVoice() works on the list read here, so the list comes first. Rate and volume are set
  // before the greeting so that they apply to it.
  state_.synthesizer.reset();
  state_.voices = state_.synthesizer.voices();
  chooseVoice();
  state_.synthesizer.setRate(settings_.read(settings::kSpeechRate));
  state_.synthesizer.setVolume(settings_.read(settings::kSpeechVolume));
  state_.synthesizer.speak("欢迎您使用Orvanta");

  // Runs while the window is still hidden, with phrases and voice already in place; without a
  // callback the option does nothing.
  if (settings_.read(settings::kAutoControl) && startControl_) startControl_();
  w.show();
  return true;
}

// Tests the stored text, because read() gives 0 both for a missing setting and for a stored 0,
// which is a valid position. Only the search sets preferredChineseVoice; a stored voice leaves it
// unchanged.
void MainWindow::chooseVoice() {
  if (settings_.readText(settings::kVoice).empty()) {
    state_.preferredChineseVoice = findPreferredChineseVoice(state_.voices);
    // The search result is 1-based with 0 for none, so 3 selects voices[2]. The stored index
    // further down is 0-based.
    if (state_.preferredChineseVoice > 0) {
      state_.synthesizer.selectVoice(state_.voices[static_cast<size_t>(state_.preferredChineseVoice - 1)]);
    } else {
      toolkit_.dialogs().messageBox("您的电脑没有安装中文语音库，不能正常朗读中文！", ui::kOk, "温馨提示：");
      engineDownload_.showModal();
    }
    return;
  }
  // An index past the list (a voice removed since) keeps the default voice.
  int index = settings_.read(settings::kVoice);
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index >= 0 && index < static_cast<int>(state_.voices.size()))
    state_.synthesizer.selectVoice(state_.voices[static_cast<size_t>(index)]);
}

void MainWindow::bindEvents() {
  ui::Window& w = *window_;
  Controls& c = *controls_;
  // The synthesizer belongs to ProgramState, not to the window, so speech under way is stopped
  // explicitly.
  w.on(ui::Event::Destroying, [this] { state_.synthesizer.stop(); });
  // Closing the frame ends the program without the quit command's steps.
  w.on(ui::Event::CloseRequested, [this] { toolkit_.quit(0); });

  ui::TrayIcon& trayIcon = tray();
  trayIcon.on(ui::Event::DoubleClicked, [this] { toggleVisibility(); });
  // Pops up the menu bar's own item, so check marks and disabled commands are the same in both
  // places.
  trayIcon.on(ui::Event::RightUp, [this] { toolkit_.popUpMenu(controls_->controlMenu); });

  c.volume.on(ui::Event::SliderMoved, [this] { applyVolumeSlider(); });
  c.listSwitch.on(ui::Event::Clicked, [this] { setCommandListShown(controls_->listSwitch.isChecked()); });

  c.onTop.on(ui::Event::Clicked, [this] { toggleOnTop(); });
  c.hideShow.on(ui::Event::Clicked, [this] { toggleVisibility(); });
  c.quit.on(ui::Event::Clicked, [this] { quit(); });
  c.nextSkin.on(ui::Event::Clicked, [this] { nextSkin(); });
  c.engineDownload.on(ui::Event::Clicked, [this] { engineDownload_.open(); });
  c.news.on(ui::Event::Clicked, [this] { toggleNewsStrip(); });
  // The path is read when the entry is chosen, so a path saved since counts at once.
  for (int n = 1; n <= settings::kCustomMenuEntries; ++n) {
    // n is captured by value because the loop variable is gone when the click comes.
    c.customEntries[static_cast<size_t>(n - 1)]->on(ui::Event::Clicked, [this, n] {
      std::string path = settings_.read(settings::customMenuPath(n));
      if (!path.empty()) services_.shell.open(path);
    });
  }
}

void MainWindow::toggleOnTop() {
  ui::MenuItem& item = controls_->onTop;
  item.setChecked(!item.isChecked());
  window_->setOnTop(item.isChecked());
}

// The caption doubles as the state: "隐藏窗口" means the window is visible. If it differed from the
// designed caption, the first call would show the window, not hide it.
void MainWindow::toggleVisibility() {
  ui::MenuItem& item = controls_->hideShow;
  if (item.caption() == "隐藏窗口") {
    item.setCaption("显示窗口");
    window_->hide();
  } else {
    item.setCaption("隐藏窗口");
    window_->show();
  }
}

// The position is read before the toolkit is told to quit. A failed write is ignored and does not
// hold up the exit.
void MainWindow::quit() {
  tray().remove();
  settings_.write(settings::kWindowLeft, window_->rect().left);
  settings_.write(settings::kWindowTop, window_->rect().top);
  toolkit_.quit(0);
}

// A picture that cannot be read is replaced by the built-in one, and above 0 the count also
// restarts. With 1.jpg and 2.jpg, repeated nextSkin() calls show 1, 2, the built-in picture, then
// 1 again. A gap in the numbers hides the pictures after it.
void MainWindow::showSkin(int number) {
  auto picture = common::readWholeFile(programFolder_ / kSkinFolder / (std::to_string(number) + ".jpg"));
  if (!picture && number > 0) skinCounter_ = 0;
  controls_->picture.setImage(picture ? *picture : std::string(artwork::kBuiltInSkin));
}

void MainWindow::nextSkin() { showSkin(++skinCounter_); }

// One step is a tenth of the slider's maximum: with 100, position 50 becomes 60 or 40. The new
// position is applied here directly, without waiting for a slider event.
void MainWindow::stepVolume(bool up) {
  ui::Slider& slider = controls_->volume;
  int step = slider.maximum() / 10;
  slider.setPosition(up ? (slider.position() < slider.maximum() ? slider.position() + step : slider.maximum())
                        : (slider.position() > slider.minimum() ? slider.position() - step : slider.minimum()));
  applyVolumeSlider();
}

// Scales the position to the system range: position 50 of 100 with a system maximum of 65535 gives
// 3276750 / 100 = 32767, the fraction dropped. Both channels get this level, so a difference
// between left and right is lost.
void MainWindow::applyVolumeSlider() {
  ui::Slider& slider = controls_->volume;
  if (slider.maximum() <= 0) return;
  int level = static_cast<int>(static_cast<long long>(services_.volume.maximum()) * slider.position() / slider.maximum());
  state_.volumePair = {level, level};
  services_.volume.setLevels(state_.volumePair);
}

// Callers other than the check box come here too, so the box itself is set as well. The caption
// names what the next click will do.
void MainWindow::setCommandListShown(bool shown) {
  Controls& c = *controls_;
  c.listSwitch.setChecked(shown);
  c.log.setVisible(shown);
  c.list.setVisible(shown);
  c.listSwitch.setCaption(shown ? "关闭命令" : "显示命令");
}

void MainWindow::activateHiddenLink() { controls_->hiddenLink.click(); }

void MainWindow::showRecording(bool running) {
  window_->setCaption(std::string(kProgramTitle) + (running ? "...正在录音..." : ""));
  controls_->recording.setCaption(running ? "停止录音" : "开始录音");
}

void MainWindow::toggleNewsStrip() { news_.toggle(); }

const std::string& MainWindow::logText() const { return controls_->log.text(); }

// The lambda states its return type because the cases yield different control classes. Commands
// bound in bindEvents(), such as quit and the skins, have no case here.
void MainWindow::on(MainControl control, std::function<void()> handler) {
  Controls& c = *controls_;
  auto element = [&]() -> ui::Element& {
    switch (control) {
    case MainControl::StartControl: return c.startControl;
    case MainControl::PauseControl: return c.pauseControl;
    case MainControl::ContinueControl: return c.continueControl;
    case MainControl::StopControl: return c.stopControl;
    case MainControl::RecognitionLog: return c.recognitionLog;
    case MainControl::English: return c.english;
    case MainControl::Chinese: return c.chinese;
    case MainControl::ChatRelay: return c.chatRelay;
    case MainControl::ChatDetectionTimer: return c.chatTimer;
    case MainControl::DigitDictation: return c.digitDictation;
    case MainControl::VoiceTraining: return c.voiceTraining;
    case MainControl::EditCommands: return c.editCommands;
    case MainControl::CustomMenus: return c.customMenus;
    case MainControl::ReadAloud: return c.readAloud;
    case MainControl::Conversation: return c.conversation;
    case MainControl::ScreenCapture: return c.screenCapture;
    case MainControl::Recording: return c.recording;
    case MainControl::Calendar: return c.calendar;
    case MainControl::Quenwick: return c.quenwick;
    case MainControl::UserGuide: return c.userGuide;
    case MainControl::DemoUnpacking: return c.demoUnpacking;
    case MainControl::DemoInstallingEngines: return c.demoInstallingEngines;
    case MainControl::DemoSettings: return c.demoSettings;
    case MainControl::DemoAddingCommands: return c.demoAddingCommands;
    case MainControl::DemoDemonstration: return c.demoDemonstration;
    case MainControl::UpdateCheck: return c.updateCheck;
    case MainControl::Website: return c.website;
    case MainControl::Feedback: return c.feedback;
    case MainControl::Dictionary: return c.dictionary;
    case MainControl::Translation: return c.translation;
    case MainControl::HistoryToday: return c.historyToday;
    case MainControl::Weather: return c.weather;
    case MainControl::ChooseSpeaker: return c.chooseSpeaker;
    case MainControl::BackUpTraining: return c.backUpTraining;
    }
    // Reached only by a value outside the cases; with no default label, compilers can warn about a
    // missing enumerator.
    return c.startControl;
  };
  ui::Event event = control == MainControl::ChatDetectionTimer ? ui::Event::TimerTick : ui::Event::Clicked;
  element().on(event, std::move(handler));
}

// Control is also the answer when none of the three buttons is checked.
Mode MainWindow::mode() const {
  if (controls_->typingMode.isChecked()) return Mode::Typing;
  return controls_->mixedMode.isChecked() ? Mode::Mixed : Mode::Control;
}

// Checks one button and leaves clearing the others to the radio group. Any value besides Typing
// and Control selects mixed mode.
void MainWindow::setMode(Mode mode) {
  Controls& c = *controls_;
  (mode == Mode::Typing ? c.typingMode : mode == Mode::Control ? c.controlMode : c.mixedMode).setChecked(true);
}

bool MainWindow::isChinese() const { return controls_->chinese.isChecked(); }
bool MainWindow::chatRelayOn() const { return controls_->chatRelay.isChecked(); }
bool MainWindow::digitDictationOn() const { return controls_->digitDictation.isChecked(); }
void MainWindow::setDigitDictationOn(bool on) { controls_->digitDictation.setChecked(on); }

std::string MainWindow::stateText() const { return controls_->status.paneText(kStatePane); }
void MainWindow::setStateText(const std::string& text) { controls_->status.setPaneText(kStatePane, text); }

// The menu items themselves hold this state; canStartControl() reads it back from there.
void MainWindow::enableControlCommands(bool start, bool pause, bool resume, bool stop) {
  Controls& c = *controls_;
  c.startControl.setEnabled(start);
  c.pauseControl.setEnabled(pause);
  c.continueControl.setEnabled(resume);
  c.stopControl.setEnabled(stop);
}

bool MainWindow::canStartControl() const { return controls_->startControl.isEnabled(); }

void MainWindow::appendLog(const std::string& line) { controls_->log.append(line + "\r\n"); }
// Compares with the designed name of the log's edit box, the same key Controls uses.
bool MainWindow::logHasFocus() const { return window_->focusedControl() == "编辑框1"; }

CommandListBox& MainWindow::commandList() { return controls_->lines; }
const std::vector<std::string>& MainWindow::commandLines() const { return controls_->list.items(); }
void MainWindow::selectCommandLine(int line) { controls_->list.select(line); }

void MainWindow::setChatDetectionInterval(int milliseconds) { controls_->chatTimer.setInterval(milliseconds); }

} // namespace orvanta
