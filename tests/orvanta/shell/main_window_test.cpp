/*
 * Runs the main window against a fake toolkit, synthesizer and platform services, with a temporary
 * folder as the program's folder. A test first prepares settings, skins, voices or the
 * single-instance state, then starts the window, since start is what reads them. After that it
 * acts as the user would, through menu items, the tray, the slider or the frame, and checks what
 * the fakes recorded and what reached the folder. The window, the program state and the
 * synthesizer are shared within a test, so a later step sees the effects of an earlier one.
 */
#include "orvanta/shell/main_window.h"

#include "orvanta/settings/settings_table.h"
#include "orvanta/shell/start_rules.h"
#include "orvanta/tools/info/engine_download_window_design.h"
#include "platform/fake/fake_services.h"
#include "speech/fake/fake_synthesizer.h"
#include "tests/support/temp_folder.h"
#include "ui/fake/fake_toolkit.h"

#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

using namespace orvanta;

namespace {

// Member order matters here: state is built from synth, so synth must be declared first, and main
// comes after the objects it is given, so it is destroyed before them.
class MainWindowTest : public ::testing::Test {
protected:
  MainWindowTest() {
    // The folder gets the seed library but no settings file, so a test runs on defaults unless it
    // writes settings itself before start.
    std::filesystem::copy_file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / kLibrarySeedFileName,
                               folder / std::string(kLibrarySeedFileName));
    fakes.processes.names = {"bash", "Orvanta"};
    // The Mandarin voice stands second, between two others, so finding it takes a real search and
    // not just the first or last entry.
    synth.installed = {"English (America)", std::string(speech::kMandarinVoice), "German"};
  }

  // Each call builds a new window on the same state, services and folder, and the old window is
  // destroyed only after the new one exists. The result goes into started and is not asserted, so
  // that tests of a refused start can use this too.
  MainWindow& start() {
    main = std::make_unique<MainWindow>(toolkit, state, fakes.services(), folder.path());
    started = main->start();
    return *main;
  }
  ui::Window& window() { return main->window(); }
  // A fresh object for each call is enough, because the settings live in the file and not in the
  // object.
  SettingsFile settings() { return SettingsFile(folder.path()); }
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    for (const auto& box : toolkit.dialogs().messageBoxes) texts.push_back(box.text);
    return texts;
  }
  // The number becomes the file name, so 2 gives 2.jpg. The bytes need not be a real JPEG: the
  // tests compare the picture box's content with the same text.
  void putSkin(int number, const std::string& bytes) {
    std::filesystem::create_directories(folder / "界面图片");
    std::ofstream(folder / "界面图片" / (std::to_string(number) + ".jpg"), std::ios::binary) << bytes;
  }
  std::string picture() { return window().get<ui::PictureBox>("图片框1").image(); }

  testing_support::TempFolder folder;
  ui::FakeToolkit toolkit;
  speech::FakeSynthesizer synth;
  platform::FakeServices fakes;
  ProgramState state{synth};
  std::unique_ptr<MainWindow> main;
  bool started = false;
};

} // namespace

TEST_F(MainWindowTest, StartsWithoutAnySettingsFile) {
  bool autoControl = false;
  main = std::make_unique<MainWindow>(toolkit, state, fakes.services(), folder.path());
  // The callback has to be in place before start, which is where the stored setting decides
  // whether it runs. That is why this test does not use the fixture's own start.
  main->setAutoControl([&] { autoControl = true; });
  ASSERT_TRUE(main->start());

  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(window().caption(), "欢迎使用 - Orvanta V9.0");
  EXPECT_EQ(window().rect(), (ui::Rect{0, 0, 452, 348}));
  EXPECT_TRUE(window().isVisible());
  EXPECT_FALSE(window().get("超文本浏览框2").isVisible());
  EXPECT_EQ(synth.voice(), speech::kMandarinVoice);
  // This index counts from 1: the Mandarin voice is the second of the three installed.
  EXPECT_EQ(state.preferredChineseVoice, 2);
  EXPECT_EQ(synth.rate(), 0);
  EXPECT_EQ(synth.volume(), 0) << "no stored volume means silence";
  EXPECT_EQ(synth.spoken, std::vector<std::string>{"欢迎您使用Orvanta"});
  EXPECT_FALSE(autoControl);

  auto& status = window().get<ui::StatusBar>("状态条1");
  EXPECT_EQ(status.paneText(2), "状态:没有控制");
  EXPECT_EQ(status.paneText(3), " 诚招软件代理");
  EXPECT_TRUE(window().menuItem("开始控制").isEnabled());
  // With no control running, only the item that starts it can be chosen.
  for (const char* item : {"暂停控制", "继续控制", "停止控制"}) EXPECT_FALSE(window().menuItem(item).isEnabled());
  // Entries of the custom menu without a stored caption stay hidden, and here none has one.
  for (const auto& entry : window().menuItem("我的菜单").items()) EXPECT_FALSE(entry->isVisible());

  EXPECT_TRUE(main->tray().isShown());
  EXPECT_EQ(main->tray().icon(), MainWindow::idleIcon());
  EXPECT_EQ(main->tray().tooltip(), "Orvanta V9.0\r\n彻底解放您的双手!");

  auto& list = window().get<ui::ListBox>("列表框1");
  ASSERT_EQ(list.count(), 99);
  EXPECT_EQ(list.item(5), "[暂停控制]");
  EXPECT_EQ(state.phrases.size(), 99);
  EXPECT_TRUE(state.library.isPastLast());
}

TEST_F(MainWindowTest, StartReadsItsSettings) {
  // Raw text is written so that the test also covers the parsing of negative numbers, as a
  // hand-edited file would hold them.
  settings().writeText(settings::kWindowLeft, "120");
  settings().writeText(settings::kWindowTop, "-30");
  settings().writeText(settings::kSpeechRate, "-10");
  settings().writeText(settings::kSpeechVolume, "100");
  settings().writeText(settings::kAutoControl, "真");
  settings().write(settings::customMenuCaption(3), "我的记事本");
  // An empty caption is stored on purpose: it must hide the entry just as a missing one does.
  settings().write(settings::customMenuCaption(4), "");
  bool autoControl = false;
  main = std::make_unique<MainWindow>(toolkit, state, fakes.services(), folder.path());
  main->setAutoControl([&] { autoControl = true; });
  ASSERT_TRUE(main->start());

  EXPECT_EQ(window().rect().left, 120);
  EXPECT_EQ(window().rect().top, -30);
  EXPECT_EQ(synth.rate(), -10);
  EXPECT_EQ(synth.volume(), 100);
  EXPECT_TRUE(autoControl);
  const auto& entries = window().menuItem("我的菜单").items();
  // Captions are numbered from 1 and the entries from 0, so caption 3 belongs to entry 2, the only
  // one visible.
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->isVisible(), i == 2) << i;
  EXPECT_EQ(entries[2]->caption(), "我的记事本");
}

TEST_F(MainWindowTest, FirstStartWithTheShippedSettingsIsHeard) {
  std::filesystem::copy_file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / kSettingsFileName,
                             folder / std::string(kSettingsFileName));
  start();

  EXPECT_EQ(messages(), std::vector<std::string>{});
  // Without a settings file the volume would be 0, so the shipped file has to bring a volume that
  // can be heard.
  EXPECT_GT(synth.volume(), 0);
  EXPECT_EQ(synth.rate(), 0);
  EXPECT_EQ(synth.voice(), speech::kMandarinVoice) << "the Chinese voice is still found by itself";
  EXPECT_EQ(window().rect().left, 50);
  EXPECT_EQ(window().rect().top, 50);
  EXPECT_GT(settings().read(settings::kDigitRangeStep), 0) << "the first digit range is usable";
}

TEST_F(MainWindowTest, VoiceChoice) {
  struct Case {
    const char* name;
    std::vector<std::string> installed;
    // The index counts from 0, so "2" picks German, the third voice. A null pointer means that
    // nothing is stored, which differs from "0", a real choice of the first voice.
    const char* stored;
    std::string voice;
    // Counted from 1, with 0 for none. It is also 0 whenever an index is stored, even the 7 that
    // lies past a list of two and leaves the voice unchanged.
    int preferred;
    bool complains;
  } cases[] = {
      {"the later qualifying voice wins", {"VW Lily", "English", "Microsoft Simplified Chinese"}, nullptr,
       "Microsoft Simplified Chinese", 3, false},
      {"our Mandarin voice qualifies", {"English", std::string(speech::kMandarinVoice)}, nullptr,
       std::string(speech::kMandarinVoice), 2, false},
      {"no Chinese voice", {"English", "German"}, nullptr, "English", 0, true},
      {"a stored index", {std::string(speech::kMandarinVoice), "English", "German"}, "2", "German", 0, false},
      {"a stored 0 takes the first voice", {"English", std::string(speech::kMandarinVoice)}, "0", "English", 0, false},
      {"an index past the list keeps the default", {"English", std::string(speech::kMandarinVoice)}, "7",
       std::string(speech::kMandarinVoice), 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Folder, toolkit, synthesizer and state are new for each case, so no stored index, chosen
    // voice or message box carries over to the next one.
    testing_support::TempFolder programFolder;
    if (c.stored) SettingsFile(programFolder.path()).writeText(settings::kVoice, c.stored);
    ui::FakeToolkit tk;
    speech::FakeSynthesizer synthesizer;
    synthesizer.installed = c.installed;
    ProgramState programState{synthesizer};
    MainWindow mainWindow(tk, programState, fakes.services(), programFolder.path());
    ASSERT_TRUE(mainWindow.start());
    EXPECT_EQ(synthesizer.voice(), c.voice);
    EXPECT_EQ(programState.preferredChineseVoice, c.preferred);
    EXPECT_EQ(programState.voices, c.installed);
    bool complained = false;
    // The complaint is looked for among all boxes by text, title and flags, so another message
    // raised during start would not fail the case.
    for (const auto& box : tk.dialogs().messageBoxes)
      complained |= box.text == "您的电脑没有安装中文语音库，不能正常朗读中文！" && box.title == "温馨提示：" && box.flags == 0;
    EXPECT_EQ(complained, c.complains);
    // The complaint comes together with the engine download window, shown modally; without a
    // complaint no modal window may appear.
    EXPECT_EQ(tk.modalWindows, c.complains ? std::vector<std::string>{"engine download window"}
                                           : std::vector<std::string>{});
  }
}

TEST_F(MainWindowTest, ACopyStartingWhileAnotherStartsStillRuns) {
  // The other copy shows in the process list but has not claimed its place yet.
  fakes.processes.names = {"Orvanta", "bash", "Orvanta"};
  start();
  // Two copies in the process list do not stop the start: what decides is the single-instance
  // claim, which is free here.
  EXPECT_TRUE(started);
  EXPECT_TRUE(window().isVisible());
}

TEST_F(MainWindowTest, TheOneRunningCopyRemovesUnfinishedSettingsWrites) {
  // Leftovers are known by their exact name: a dot, the settings file's name, another dot and six
  // characters.
  const std::vector<std::string> unfinished = {".参数.ini.a1B2c3", ".参数.ini.XyZ789"};
  // Each name misses that pattern in one way: five characters at the end, a further ending,
  // another file's name, and no leading dot.
  const std::vector<std::string> kept = {".参数.ini.short", ".参数.ini.a1B2c3.x", ".命令库.vdb.a1B2c3", "参数.ini.a1B2c3"};
  for (const auto& name : unfinished) std::ofstream(folder / name) << "[主窗口]";
  for (const auto& name : kept) std::ofstream(folder / name) << "keep";
  // The name fits the pattern, but it belongs to a directory, which the clean-up must leave alone.
  std::filesystem::create_directory(folder / ".参数.ini.Dir123");

  fakes.singleInstance.heldElsewhere = true; // the running copy may be writing right now
  start();
  for (const auto& name : unfinished) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;

  // The same folder is started again with the claim free, so the only difference is that this copy
  // may now clean up.
  fakes.singleInstance.heldElsewhere = false;
  start();
  for (const auto& name : unfinished) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(folder / ".参数.ini.Dir123"));
}

TEST_F(MainWindowTest, ASecondCopyRefusesToStart) {
  fakes.singleInstance.heldElsewhere = true;
  start();
  EXPECT_FALSE(started);
  ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  const auto& box = toolkit.dialogs().messageBoxes[0];
  EXPECT_EQ(box.text, "程序已经运行!");
  EXPECT_EQ(box.flags, 64);
  EXPECT_EQ(box.title, "温馨提示:");
  // A refused start must leave no trace beside the message: no window, no tray icon and no spoken
  // greeting.
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(main->tray().isShown());
  EXPECT_TRUE(synth.spoken.empty());
}

TEST_F(MainWindowTest, SkinsCycleUntilTheFirstMissingNumber) {
  putSkin(0, "start picture");
  putSkin(1, "picture one");
  putSkin(2, "picture two");
  start();
  EXPECT_EQ(picture(), "start picture");
  std::vector<std::string> shown;
  // Four choices go once round and begin again: 1, 2, then the built-in picture because 3.jpg is
  // missing, then 1. Picture 0 is only the start picture and does not come back in the cycle.
  for (int i = 0; i < 4; ++i) {
    window().menuItem("七十二变").choose();
    shown.push_back(picture());
  }
  EXPECT_EQ(shown[0], "picture one");
  EXPECT_EQ(shown[1], "picture two");
  // The skins written above are plain words, so the JFIF mark can only come from the built-in
  // picture.
  EXPECT_NE(shown[2].find("JFIF"), std::string::npos) << "the built-in JPEG";
  EXPECT_EQ(shown[3], "picture one");
}

namespace {

// Width and height from a JPEG's frame header; {0, 0} when there is none.
std::pair<int, int> jpegSize(const std::string& jpeg) {
  // A plain char may be signed, and 0xFF would then come out as -1 and never equal the marker
  // byte.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(jpeg[i]); };
  // Starts behind the two-byte start marker and hops from segment to segment. A segment's length
  // counts its own two bytes but not the two marker bytes, so a length of 16 moves i from 2 to 20.
  // The bound keeps every read, up to i + 8, inside the data, and empty or short input ends at
  // once.
  for (size_t i = 2; i + 9 < jpeg.size(); i += 2 + (byte(i + 2) << 8 | byte(i + 3))) {
    if (byte(i) != 0xFF) break;
    // The frame header stores the height before the width, high byte first: 01 40 is 1 * 256 + 64
    // = 320. The pair is returned the other way round, width first.
    if (byte(i + 1) >= 0xC0 && byte(i + 1) <= 0xC3) return {byte(i + 7) << 8 | byte(i + 8), byte(i + 5) << 8 | byte(i + 6)};
  }
  return {0, 0};
}

} // namespace

TEST_F(MainWindowTest, ShippedSkinsFillThePictureBox) {
  start();
  // The expected size is taken from the window itself, so a change of the picture box's size
  // requires skins of the new size.
  ui::Rect box = window().get("图片框1").rect();
  for (int n = 0; n <= 3; ++n) {
    std::ifstream file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / "界面图片" / (std::to_string(n) + ".jpg"),
                       std::ios::binary);
    std::string jpeg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A missing or unreadable file gives an empty string and so {0, 0}, which fails here with the
    // file's name.
    EXPECT_EQ(jpegSize(jpeg), std::make_pair(box.width, box.height)) << n << ".jpg";
  }
}

TEST_F(MainWindowTest, WithoutSkinFilesTheBuiltInPictureShows) {
  start();
  EXPECT_EQ(picture().substr(0, 3), "\xFF\xD8\xFF");
}

TEST_F(MainWindowTest, HideAndShowFromMenuAndTray) {
  start();
  ui::MenuItem& item = window().menuItem("隐藏窗口");
  item.choose();
  EXPECT_FALSE(window().isVisible());
  // One item serves both directions, and its caption names what the next choice will do.
  EXPECT_EQ(item.caption(), "显示窗口");
  EXPECT_TRUE(main->tray().isShown());
  item.choose();
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(item.caption(), "隐藏窗口");

  // A double click on the tray icon toggles the window just as the menu item does, so it must work
  // while the window is hidden.
  main->tray().raise(ui::Event::DoubleClicked);
  EXPECT_FALSE(window().isVisible());
  main->tray().raise(ui::Event::DoubleClicked);
  EXPECT_TRUE(window().isVisible());

  main->tray().raise(ui::Event::RightUp);
  ASSERT_EQ(toolkit.poppedUp.size(), 1u);
  EXPECT_EQ(toolkit.poppedUp[0].menu->caption(), "语音控制");
}

TEST_F(MainWindowTest, KeepOnTopUsedTwiceLeavesTheWindowAsItWas) {
  start();
  ui::MenuItem& item = window().menuItem("显示最前");
  item.choose();
  EXPECT_TRUE(item.isChecked());
  EXPECT_TRUE(window().isOnTop());
  item.choose();
  EXPECT_FALSE(item.isChecked());
  EXPECT_FALSE(window().isOnTop());
}

TEST_F(MainWindowTest, VolumeSlider) {
  fakes.volume.full = 65535;
  // The channels differ so that the test can tell which one places the slider: 32768 * 100 / 65535
  // is 50, while the right channel would give 24.
  fakes.volume.current = {32768, 16000};
  start();
  auto& slider = window().get<ui::Slider>("滑块条1");
  EXPECT_EQ(slider.position(), 50) << "placed from the left channel";

  slider.setPosition(slider.maximum());
  // The move event is what applies the new position; both channels then get the same level, and
  // the earlier difference between them is lost.
  slider.raise(ui::Event::SliderMoved);
  EXPECT_EQ(fakes.volume.current, (platform::VolumeLevels{65535, 65535}));
  EXPECT_EQ(state.volumePair, (platform::VolumeLevels{65535, 65535}));

  main->stepVolume(true);
  EXPECT_EQ(slider.position(), slider.maximum());
  EXPECT_EQ(fakes.volume.current, (platform::VolumeLevels{65535, 65535}));

  // No move event follows, so the step has to start from the slider's own position: 5 - 10 is held
  // at 0.
  slider.setPosition(5);
  main->stepVolume(false);
  EXPECT_EQ(slider.position(), 0) << "held at the minimum";
  main->stepVolume(false);
  EXPECT_EQ(slider.position(), 0);
  EXPECT_EQ(fakes.volume.current, (platform::VolumeLevels{0, 0}));
  slider.setPosition(33);
  main->stepVolume(true);
  EXPECT_EQ(slider.position(), 43);
  // One step adds 10, so 33 becomes 43, and the level is 65535 * 43 / 100 = 28180 in whole
  // numbers.
  EXPECT_EQ(state.volumePair.left, 65535 * 43 / 100);
}

TEST_F(MainWindowTest, CommandListSwitch) {
  start();
  auto& box = window().get<ui::CheckBox>("选择框1");
  // The box starts out checked, so this one click hides the list and the edit box.
  box.userClick();
  EXPECT_FALSE(window().get("编辑框1").isVisible());
  EXPECT_FALSE(window().get("列表框1").isVisible());
  EXPECT_EQ(box.caption(), "显示命令");
  // Switching from code must bring the check mark and caption along, or the box would contradict
  // what is shown.
  main->setCommandListShown(true);
  EXPECT_TRUE(box.isChecked());
  EXPECT_TRUE(window().get("列表框1").isVisible());
  EXPECT_EQ(box.caption(), "关闭命令");
}

TEST_F(MainWindowTest, QuitSavesThePositionForTheNextStart) {
  start();
  window().move(321, 87);
  window().menuItem("退出程序").choose();
  EXPECT_EQ(toolkit.exitCode(), 0);
  EXPECT_FALSE(main->tray().isShown());
  EXPECT_EQ(settings().readText(settings::kWindowLeft), "321");
  EXPECT_EQ(settings().readText(settings::kWindowTop), "87");

  // A second program with its own toolkit and state: the position can reach it only through the
  // settings file in the shared folder.
  ui::FakeToolkit nextToolkit;
  ProgramState nextState{synth};
  MainWindow next(nextToolkit, nextState, fakes.services(), folder.path());
  ASSERT_TRUE(next.start());
  EXPECT_EQ(next.window().rect().left, 321);
  EXPECT_EQ(next.window().rect().top, 87);
}

TEST_F(MainWindowTest, ClosingTheFrameEndsWithoutSaving) {
  start();
  window().move(5, 6);
  window().raise(ui::Event::CloseRequested);
  EXPECT_EQ(toolkit.exitCode(), 0);
  // Unlike the quit item, closing the frame stores no position, so the setting is still missing
  // and reads as empty text.
  EXPECT_EQ(settings().readText(settings::kWindowLeft), "");
}

TEST_F(MainWindowTest, ABadLibraryIsReportedAndTheProgramGoesOn) {
  std::ofstream(folder / "命令库.vdb", std::ios::binary) << "garbage";
  start();
  ASSERT_TRUE(started);
  // One message only, and the start still succeeds: the window opens with an empty command list.
  ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  EXPECT_NE(toolkit.dialogs().messageBoxes[0].text.find("不是有效的命令库"), std::string::npos);
  EXPECT_EQ(window().get<ui::ListBox>("列表框1").count(), 0);
  EXPECT_TRUE(window().isVisible());
}

TEST_F(MainWindowTest, EngineDownloadWindowLinksOpenThroughTheShell) {
  start();
  window().menuItem("引擎下载").choose();
  ui::Window* hints = toolkit.findWindow("engine download window");
  ASSERT_NE(hints, nullptr);
  EXPECT_EQ(hints->caption(), "语音识别引擎下载提示:");
  EXPECT_TRUE(hints->isVisible());
  EXPECT_NE(hints->get<ui::EditBox>("编辑框1").text().find(
                "sudo apt-get install espeak-ng espeak-ng-data pocketsphinx-en-us rime-data-pinyin-simp"),
            std::string::npos);
  // Of these five clicks two must reach the shell as web pages and one as a help page; the other
  // two leave no record.
  for (const char* link : {"超级链接框4", "超级链接框3", "超级链接框5", "超级链接框8", "超级链接框1"})
    hints->get(link).click(); // headings open nothing
  EXPECT_EQ(fakes.shell.opened, (std::vector<std::string>{"https://packages.debian.org/bookworm/espeak-ng",
                                                          "https://packages.debian.org/bookworm/rime-data-pinyin-simp"}));
  EXPECT_EQ(fakes.shell.helpPages, std::vector<std::string>{"安装指南"});
  // The page asked for by name must also exist among the shipped help files, or the link would
  // lead nowhere.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / "help" /
                                               (std::string(kInstallGuidePage) + ".htm")));
}

TEST_F(MainWindowTest, OpeningTheEngineDownloadWindowAgainBringsBackTheSameOne) {
  start();
  window().menuItem("引擎下载").choose();
  ui::Window* hints = toolkit.findWindow("engine download window");
  ASSERT_NE(hints, nullptr);
  // Hidden is not closed: the window still exists, so opening must show this same one and not
  // build a second.
  hints->hide();
  main->engineDownloadWindow().open();
  EXPECT_EQ(toolkit.findWindow("engine download window"), hints);
  EXPECT_TRUE(hints->isVisible());
  // Counts windows by their design name, since findWindow returns just one and could not reveal a
  // duplicate.
  size_t named = 0;
  for (ui::Window* w : toolkit.windows()) named += w->design().name == "engine download window";
  EXPECT_EQ(named, 1u);

  hints->close(); // the user closed it: the next opening builds it anew
  window().menuItem("引擎下载").choose();
  // The window is looked up by name again, because hints pointed at the one that was closed.
  ASSERT_NE(toolkit.findWindow("engine download window"), nullptr);
  EXPECT_TRUE(toolkit.findWindow("engine download window")->isVisible());
}
