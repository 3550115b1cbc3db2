/*
 * Drives the Lumetra reader through its buttons and its settings window, with fakes for the
 * toolkit, speech, registry, clipboard, screen and shell, so no display or sound is needed. A test
 * fills the fakes, calls start() to build the reader and run its pending work, clicks controls by
 * their design names, and reads the outcome back from the fakes. 图形按钮1 starts or resumes, 图形按钮2
 * pauses, 图形按钮3 stops and 图形按钮4 ends the program. What happens inside a modal window has to be set
 * in toolkit.onModal before the window opens, because the fake plays it while the window shows.
 */
#include "lumetra/artwork.h"
#include "lumetra/reader.h"
#include "lumetra/reader_window_design.h"

#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_screen.h"
#include "platform/fake/fake_shell.h"
#include "speech/fake/fake_synthesizer.h"
#include "tests/support/temp_folder.h"
#include "ui/fake/fake_toolkit.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

constexpr const char* kKey = "Orvanta\\Lumetra";

// Holds the fakes and the reader under test. The constructor does not build the reader, so a test
// can still change what is stored or installed before it calls start().
class LumetraTest : public ::testing::Test {
protected:
  LumetraTest() {
    screen.screenSize = {1280, 800};
    // The order matters: the stored 语音库 value is an index into this list, so 0 is the English
    // voice and 2 the Microsoft one.
    synth.installed = {"English (America)", "Chinese Female Voice(SmartRead)", "Microsoft Simplified Chinese"};
  }
  // The registry holds unsigned numbers. A value of -1 is kept as 0xFFFFFFFF and comes back as -1
  // through stored().
  void store(const char* name, std::int32_t value) { registry.values[{kKey, name}] = static_cast<std::uint32_t>(value); }
  // Gives no value for a missing entry, which keeps it apart from a stored 0.
  std::optional<std::int32_t> stored(const char* name) {
    auto value = registry.readDword(kKey, name);
    return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
  }
  // Starts as a program that has run before, unless told otherwise.
  void start(bool firstRun = false) {
    // Defaults are filled in when 音量 is missing. A test that stores its own 语速 must therefore
    // store 音量 too, or its speed is overwritten with 10.
    if (!firstRun && !registry.readDword(kKey, "音量")) {
      store("语速", 10);
      store("音量", 100);
    }
    // A second start() in one test replaces the reader but keeps the fakes, so stored values and
    // the clipboard carry over.
    reader = std::make_unique<lumetra::Reader>(toolkit, synth, lumetra::ReaderServices{registry, clipboard, screen, shell});
    reader->start();
    // Runs the work waiting in the fake toolkit, which has no loop of its own going.
    toolkit.runPending();
  }
  ui::Window& window() { return reader->window(); }
  void click(const char* button) { window().get(button).click(); }
  void rightClick() {
    window().get("图片框1").raise(ui::Event::MouseDown, {.x = 90, .y = 20, .button = ui::MouseButton::Right});
  }
  // Opens the settings with a right click; play runs while they show.
  void inSettings(const std::function<void(ui::Window&)>& play) {
    // The lambda refers to play, which lasts only as long as this call, so it is taken out again
    // once the settings have closed.
    toolkit.onModal = [&](ui::Window& w) { play(w); };
    rightClick();
    toolkit.onModal = nullptr;
  }
  // Needs at least one message box to have been shown, since it takes the last of the list.
  const ui::FakeDialogs::MessageBox& lastMessage() { return toolkit.dialogs().messageBoxes.back(); }

  ui::FakeToolkit toolkit;
  speech::FakeSynthesizer synth;
  platform::FakeRegistry registry;
  platform::FakeClipboard clipboard;
  platform::FakeScreen screen;
  platform::FakeShell shell;
  // Declared after the fakes it refers to, so it is destroyed before them.
  std::unique_ptr<lumetra::Reader> reader;
  testing_support::TempFolder folder;
};

} // namespace

// Builds the windows straight from their designs, with no reader or toolkit, so these are the
// values before the program changes anything.
TEST(LumetraDesigns, ReaderAndSettingsWindows) {
  ui::Window reader(lumetra::readerWindowDesign());
  // The reader replaces this caption when it starts: the running window is called Lumetra.
  EXPECT_EQ(reader.caption(), "Tessary");
  EXPECT_EQ(reader.rect(), (ui::Rect{50, 50, 194, 81}));
  EXPECT_EQ(reader.design().border, ui::Border::None);
  EXPECT_EQ(reader.get<ui::PictureBox>("图片框1").rect(), (ui::Rect{0, 0, 192, 80}));
  EXPECT_EQ(reader.get<ui::PictureButton>("图形按钮1").rect(), (ui::Rect{0, 48, 18, 18}));
  EXPECT_EQ(reader.get<ui::PictureButton>("图形按钮2").rect(), (ui::Rect{33, 48, 14, 18}));
  EXPECT_EQ(reader.get<ui::PictureButton>("图形按钮3").rect(), (ui::Rect{139, 50, 16, 16}));
  EXPECT_EQ(reader.get<ui::PictureButton>("图形按钮4").rect(), (ui::Rect{169, 50, 16, 16}));

  ui::Window settings(lumetra::voiceSettingsWindowDesign());
  EXPECT_EQ(settings.caption(), "设置");
  EXPECT_EQ(settings.rect(), (ui::Rect{50, 50, 364, 270}));
  EXPECT_EQ(settings.get("按钮2").caption(), "说    明");
  EXPECT_EQ(settings.get("标签2").caption(), "语      速:");
  EXPECT_EQ(settings.get("按钮1").caption(), "将复制的文字保存为WAV声音文件");
  // The speed slider's middle, 10, is the voice's normal rate: the rate is the position less 10,
  // so 0 gives -10 and 20 gives 10.
  EXPECT_EQ(settings.get<ui::Slider>("滑块条1").maximum(), 20);
  EXPECT_EQ(settings.get<ui::Slider>("滑块条2").maximum(), 100);
  EXPECT_EQ(settings.get<ui::Slider>("滑块条2").position(), 100);
}

TEST_F(LumetraTest, StartsAtTheRightEdgeCutToItsSkin) {
  start();
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().caption(), "Lumetra");
  // On the 1280 wide screen the left edge moves from the designed 50 to 1080. The window is 194
  // wide and so ends at 1274, 6 pixels short of the right edge; the top stays at 50.
  EXPECT_EQ(window().rect(), (ui::Rect{1080, 50, 194, 81}));
  // The picture that is shown also cuts the window's outline, with white, 0xFFFFFF, as its key
  // colour.
  EXPECT_EQ(window().shape(), lumetra::artwork::kSkin);
  EXPECT_EQ(window().shapeKey(), 0xFFFFFF);
  EXPECT_EQ(window().get<ui::PictureBox>("图片框1").image(), lumetra::artwork::kSkin);
  EXPECT_EQ(window().get<ui::PictureBox>("图形按钮1").image(), lumetra::artwork::kStart);
  EXPECT_FALSE(window().icon().empty());
  EXPECT_TRUE(toolkit.modalWindows.empty()) << "it has run before";
}

TEST_F(LumetraTest, TheFirstRunStoresDefaultsAndShowsTheSettings) {
  bool shownAfterReader = false;
  // Has to be set before start(true), because the settings window opens within that call.
  toolkit.onModal = [&](ui::Window& w) {
    shownAfterReader = reader && window().isVisible();
    // The default is not simply the first voice: index 2 is chosen from the installed list, and
    // the box shows a Chinese name in place of the installed one.
    EXPECT_EQ(w.get<ui::ComboBox>("组合框1").selection(), 2) << "the Microsoft Chinese voice";
    EXPECT_EQ(w.get<ui::ComboBox>("组合框1").item(2), "微软中文男声语音库");
    EXPECT_EQ(w.get<ui::Slider>("滑块条1").position(), 10);
    EXPECT_EQ(w.get<ui::Slider>("滑块条2").position(), 100);
  };
  start(true);
  EXPECT_EQ(toolkit.modalWindows, std::vector<std::string>{"voice settings window"});
  EXPECT_TRUE(shownAfterReader);
  EXPECT_EQ(stored("语音库"), 2);
  EXPECT_EQ(stored("语速"), 10);
  EXPECT_EQ(stored("音量"), 100);
}

TEST_F(LumetraTest, StartReadsTheClipboardWithTheStoredSettings) {
  store("语音库", 0);
  store("语速", 3);
  store("音量", 40);
  start();
  // The clipboard is still empty, so the click must bring up a hint and leave the synthesizer
  // alone.
  click("图形按钮1");
  EXPECT_EQ(lastMessage().text, "请: 复制文字→开始");
  EXPECT_EQ(lastMessage().title, "无欲读内容:");
  EXPECT_EQ(lastMessage().flags, ui::kIconQuestion);
  EXPECT_TRUE(synth.spoken.empty());

  clipboard.heldText = "复制的文字";
  click("图形按钮1");
  EXPECT_EQ(synth.spoken, std::vector<std::string>{"复制的文字"});
  EXPECT_EQ(synth.voice(), "English (America)");
  // The stored speed 3 less 10 gives -7, while the volume is passed on as it is.
  EXPECT_EQ(synth.rate(), -7);
  EXPECT_EQ(synth.volume(), 40);
}

TEST_F(LumetraTest, AVoiceIndexOutsideTheListKeepsTheVoice) {
  clipboard.heldText = "文字";
  // Three voices make 0 to 2 valid. The values cover no selection, the first index past the end,
  // one far beyond it and another negative one.
  for (std::int32_t index : {-1, 3, 1000, -5}) {
    SCOPED_TRACE(index);
    store("语音库", index);
    start();
    click("图形按钮1");
    EXPECT_EQ(synth.voice(), "Chinese Female Voice(SmartRead)") << "the default after the reset";
    EXPECT_EQ(synth.spoken.back(), "文字");
  }
}

TEST_F(LumetraTest, PauseResumesOnlyWhatItHeldAndStopStartsAnew) {
  clipboard.heldText = "第一段";
  start();
  // If this pause were remembered, the next click on start would merely resume and the text would
  // never be read.
  click("图形按钮2"); // nothing is read yet
  click("图形按钮1");
  EXPECT_EQ(synth.spoken, std::vector<std::string>{"第一段"}) << "a pause of nothing does not silence the start";

  click("图形按钮2");
  EXPECT_TRUE(synth.paused);
  // Changed while the reading is held: start must go on with the old text and not pick up the new
  // one.
  clipboard.heldText = "第二段";
  click("图形按钮1");
  EXPECT_FALSE(synth.paused);
  EXPECT_EQ(synth.spoken, std::vector<std::string>{"第一段"}) << "resumed, nothing new";

  // Stop also ends the pause state, so the next start takes the clipboard's current text.
  click("图形按钮3");
  EXPECT_TRUE(synth.stopped);
  click("图形按钮1");
  EXPECT_EQ(synth.spoken, std::vector<std::string>{"第二段"}) << "read anew after a reset";

  // Plays a reading that came to its own end. The pause after it has nothing to hold, so start
  // reads again where a resume would stay silent.
  synth.speaking = false; // the reading ended
  click("图形按钮2");
  click("图形按钮1");
  EXPECT_EQ(synth.spoken.back(), "第二段");
  EXPECT_EQ(synth.spoken.size(), 1u) << "the reset before it dropped the earlier record";
}

TEST_F(LumetraTest, TheSettingsShowAndStoreTheChoices) {
  store("语音库", 1);
  store("语速", 4);
  store("音量", 55);
  start();
  clipboard.heldText = "文字";
  click("图形按钮1");
  // Cleared because starting to read may already have set it; from here on, true means that the
  // right click stopped the reading.
  synth.stopped = false;
  inSettings([&](ui::Window& w) {
    EXPECT_TRUE(synth.stopped) << "a right click stops the reading";
    EXPECT_EQ(w.get("标签5").caption(), "你的电脑目前安装的语音库共有 3 个.");
    EXPECT_EQ(w.get<ui::ComboBox>("组合框1").items(),
              (std::vector<std::string>{"English (America)", "简体中文女声语音库", "微软中文男声语音库"}));
    EXPECT_EQ(w.get<ui::ComboBox>("组合框1").selection(), 1);
    EXPECT_EQ(w.get<ui::Slider>("滑块条1").position(), 4);
    EXPECT_EQ(w.get<ui::Slider>("滑块条2").position(), 55);
    w.get("按钮2").click();
    EXPECT_EQ(lastMessage().title, "说明:");
    // Counts bytes, not characters: four spaces and two Chinese characters of three bytes each
    // make 10.
    EXPECT_EQ(lastMessage().text.substr(0, 10), "    本软");
    // Takes the selection away; -1 is stored as it is and not replaced by a default.
    w.get<ui::ComboBox>("组合框1").select(-1);
    w.get<ui::Slider>("滑块条1").setPosition(0);
    w.get<ui::Slider>("滑块条2").setPosition(70);
    EXPECT_EQ(stored("语速"), 4) << "stored when the window closes";
  });
  EXPECT_EQ(stored("语音库"), -1);
  EXPECT_EQ(stored("语速"), 0);
  EXPECT_EQ(stored("音量"), 70);
  // The new values take effect without a restart: speed 0 becomes rate -10.
  click("图形按钮1");
  EXPECT_EQ(synth.rate(), -10);
  EXPECT_EQ(synth.volume(), 70);
}

TEST_F(LumetraTest, SavingTheClipboardAsWave) {
  start();
  auto& dialogs = toolkit.dialogs();
  const std::string base = (folder / "朗读").string();
  // Puts a file in the way, so that saving under the name 旧 leads to the question about replacing
  // it.
  std::ofstream(folder / "旧.wav") << "RIFF";
  inSettings([&](ui::Window& w) {
    w.get("按钮1").click();
    EXPECT_NE(lastMessage().text.find("剪贴板里没有文字"), std::string::npos);
    EXPECT_TRUE(dialogs.fileDialogs.empty()) << "nothing to save: no file is asked for";

    clipboard.heldText = "要保存的文字";
    // One answer for each of the three saves below. The first two names lack an extension and get
    // .wav added; the third already ends in .Wav, which counts as one whatever its case.
    dialogs.fileAnswers = {base, (folder / "旧").string(), base + ".Wav"};
    // Used up in order: OK for the message that the first save succeeded, then no to replacing
    // 旧.wav.
    dialogs.answers = {ui::kAnswerOk, ui::kAnswerNo};
    w.get("按钮1").click();
    EXPECT_EQ(lastMessage().text, "已成功输出至 " + base + ".wav");
    EXPECT_EQ(lastMessage().title, "信息：");
    w.get("按钮1").click();
    EXPECT_EQ(lastMessage().flags, ui::kYesNo | ui::kIconQuestion) << "asked before replacing 旧.wav";
    // Set after the first two saves, so only the third fails.
    synth.wavesSucceed = false;
    w.get("按钮1").click();
    EXPECT_EQ(lastMessage().text, "输出文件失败");
  });
  // Three saves give two records: the one answered with no never reaches the synthesizer, while
  // the failed one does.
  ASSERT_EQ(synth.waves.size(), 2u);
  EXPECT_EQ(synth.waves[0].first, "要保存的文字");
  EXPECT_EQ(synth.waves[0].second, base + ".wav");
  EXPECT_EQ(synth.waves[1].second, base + ".Wav");
  EXPECT_EQ(dialogs.fileDialogs[0].filter, "声音文件(*.wav)|*.wav");
}

TEST_F(LumetraTest, ExitStopsAndEndsTheProgram) {
  clipboard.heldText = "文字";
  start();
  // Leaves a reading under way, so that exit has something to stop before the program ends with
  // code 0.
  click("图形按钮1");
  click("图形按钮4");
  EXPECT_TRUE(synth.stopped);
  EXPECT_EQ(toolkit.exitCode(), 0);
}
