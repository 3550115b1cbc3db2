#include "orvanta/shell/main_window.h"

#include "common/atomic_file.h"
#include "orvanta/commands/list_box_lines.h"
#include "orvanta/shell/artwork.h"
#include "orvanta/shell/main_window_design.h"
#include "orvanta/shell/start_rules.h"

namespace orvanta {

namespace {

constexpr int kFramedHeight = 348; // the news strip at the bottom is cut off until switched on
constexpr std::string_view kSkinFolder = "界面图片";

} // namespace

std::string_view MainWindow::idleIcon() { return artwork::kTrayIdle; }
std::string_view MainWindow::activeIcon() { return artwork::kTrayActive; }

MainWindow::MainWindow(ui::Toolkit& toolkit, ProgramState& state, const platform::Services& services,
                       std::filesystem::path programFolder)
    : toolkit_(toolkit), state_(state), services_(services), programFolder_(std::move(programFolder)),
      settings_(programFolder_), engineDownload_(toolkit, [this](const std::string& address) {
        services_.shell.open(address);
      }) {
  ui::WindowDesign design = mainWindowDesign();
  design.visible = false; // shown once the start sequence has run
  window_ = toolkit_.createWindow(design);
  bindEvents();
}

MainWindow::~MainWindow() = default;

bool MainWindow::start(const std::string& ownExecutable) {
  ui::Dialogs& dialogs = toolkit_.dialogs();
  if (countRunningCopies(ownExecutable, services_.processes.executableNames()) > 1) {
    dialogs.messageBox("程序已经运行!", ui::kIconInformation, "温馨提示:");
    return false;
  }
  ui::Window& w = *window_;
  w.setCaption("欢迎使用 - " + std::string(kProgramTitle));

  state_.volumePair = services_.volume.levels();
  auto& slider = w.get<ui::Slider>("滑块条1");
  int maximum = services_.volume.maximum();
  slider.setPosition(maximum > 0 ? static_cast<int>(static_cast<long long>(state_.volumePair.left) *
                                                    slider.maximum() / maximum)
                                 : 0);

  w.get("超文本浏览框2").setVisible(false);
  w.resize(w.rect().width, kFramedHeight);
  showSkin(0);

  static constexpr const char* kCustomEntries[] = {"自定义一", "自定义二", "自定义三", "自定义四", "自定义五",
                                                   "自定义六", "自定义七", "自定义八", "自定义九", "自定义十"};
  for (int n = 1; n <= 10; ++n) {
    std::string caption = settings_.readSetting(std::to_string(n), "菜单");
    ui::MenuItem& entry = w.menuItem(kCustomEntries[n - 1]);
    if (caption.empty()) {
      entry.setVisible(false);
    } else {
      entry.setCaption(caption);
    }
  }
  w.move(settings_.readInt("主窗口", "左边"), settings_.readInt("主窗口", "顶边"));

  ui::TrayIcon& trayIcon = tray();
  trayIcon.setIcon(std::string(idleIcon()));
  trayIcon.setTooltip(std::string(kProgramTitle) + "\r\n彻底解放您的双手!");
  trayIcon.show();

  ListBoxLines lines(w.get<ui::ListBox>("列表框1"));
  std::string problems = settings_.problem();
  std::string libraryProblems = loadPhraseList(state_.library, programFolder_, state_.phrases, lines);
  if (!libraryProblems.empty()) problems += (problems.empty() ? "" : "\n") + libraryProblems;
  if (!problems.empty()) dialogs.messageBox(problems, ui::kIconStop, "温馨提示:");

  state_.synthesizer.reset();
  state_.voices = state_.synthesizer.voices();
  chooseVoice();
  state_.synthesizer.setRate(settings_.readInt("语音朗读", "语速"));
  state_.synthesizer.setVolume(settings_.readInt("语音朗读", "音量"));
  state_.synthesizer.speak("欢迎您使用Orvanta");

  if (settings_.readFlag("设置", "自动控制") && startControl_) startControl_();
  w.show();
  return true;
}

void MainWindow::chooseVoice() {
  std::string stored = settings_.readSetting("语音朗读", "语音库");
  if (stored.empty()) {
    state_.preferredChineseVoice = findPreferredChineseVoice(state_.voices);
    if (state_.preferredChineseVoice > 0) {
      state_.synthesizer.selectVoice(state_.voices[static_cast<size_t>(state_.preferredChineseVoice - 1)]);
    } else {
      toolkit_.dialogs().messageBox("您的电脑没有安装中文语音库，不能正常朗读中文！", ui::kOk, "温馨提示：");
      engineDownload_.showModal();
    }
    return;
  }
  // An index past the list (a voice removed since) keeps the default voice.
  int index = settings_.readInt("语音朗读", "语音库");
  if (index >= 0 && index < static_cast<int>(state_.voices.size()))
    state_.synthesizer.selectVoice(state_.voices[static_cast<size_t>(index)]);
}

void MainWindow::bindEvents() {
  ui::Window& w = *window_;
  w.on(ui::Event::Destroying, [this] { state_.synthesizer.stop(); });
  // Closing the frame ends the program without the quit command's steps.
  w.on(ui::Event::CloseRequested, [this] { toolkit_.quit(0); });

  ui::TrayIcon& trayIcon = tray();
  trayIcon.on(ui::Event::DoubleClicked, [this] { toggleVisibility(); });
  trayIcon.on(ui::Event::RightUp, [this] { toolkit_.popUpMenu(window_->menuItem("语音控制")); });

  w.get("滑块条1").on(ui::Event::SliderMoved, [this] { applyVolumeSlider(); });
  auto& listSwitch = w.get<ui::CheckBox>("选择框1");
  listSwitch.on(ui::Event::Clicked, [this, &listSwitch] { setCommandListShown(listSwitch.isChecked()); });

  w.menuItem("显示最前").on(ui::Event::Clicked, [this] { toggleOnTop(); });
  w.menuItem("隐藏窗口").on(ui::Event::Clicked, [this] { toggleVisibility(); });
  w.menuItem("退出程序").on(ui::Event::Clicked, [this] { quit(); });
  w.menuItem("七十二变").on(ui::Event::Clicked, [this] { nextSkin(); });
  w.menuItem("引擎下载").on(ui::Event::Clicked, [this] { engineDownload_.show(); });
}

void MainWindow::toggleOnTop() {
  ui::MenuItem& item = window_->menuItem("显示最前");
  item.setChecked(!item.isChecked());
  window_->setOnTop(item.isChecked());
}

void MainWindow::toggleVisibility() {
  ui::MenuItem& item = window_->menuItem("隐藏窗口");
  if (item.caption() == "隐藏窗口") {
    item.setCaption("显示窗口");
    window_->hide();
  } else {
    item.setCaption("隐藏窗口");
    window_->show();
  }
}

void MainWindow::quit() {
  tray().remove();
  settings_.writeNumber("主窗口", "左边", window_->rect().left);
  settings_.writeNumber("主窗口", "顶边", window_->rect().top);
  toolkit_.quit(0);
}

void MainWindow::showSkin(int number) {
  auto picture = common::readWholeFile(programFolder_ / kSkinFolder / (std::to_string(number) + ".jpg"));
  if (!picture && number > 0) skinCounter_ = 0;
  window_->get<ui::PictureBox>("图片框1").setImage(picture ? *picture : std::string(artwork::kBuiltInSkin));
}

void MainWindow::nextSkin() { showSkin(++skinCounter_); }

void MainWindow::stepVolume(bool up) {
  auto& slider = window_->get<ui::Slider>("滑块条1");
  int step = slider.maximum() / 10;
  slider.setPosition(up ? (slider.position() < slider.maximum() ? slider.position() + step : slider.maximum())
                        : (slider.position() > slider.minimum() ? slider.position() - step : slider.minimum()));
  applyVolumeSlider();
}

void MainWindow::applyVolumeSlider() {
  auto& slider = window_->get<ui::Slider>("滑块条1");
  if (slider.maximum() <= 0) return;
  int level = static_cast<int>(static_cast<long long>(services_.volume.maximum()) * slider.position() / slider.maximum());
  state_.volumePair = {level, level};
  services_.volume.setLevels(state_.volumePair);
}

void MainWindow::setCommandListShown(bool shown) {
  auto& listSwitch = window_->get<ui::CheckBox>("选择框1");
  listSwitch.setChecked(shown);
  window_->get("编辑框1").setVisible(shown);
  window_->get("列表框1").setVisible(shown);
  listSwitch.setCaption(shown ? "关闭命令" : "显示命令");
}

} // namespace orvanta
