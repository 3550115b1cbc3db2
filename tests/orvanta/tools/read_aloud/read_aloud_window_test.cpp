/*
 * Drives the read-aloud window through its menu item, buttons, sliders and timers, with a fake
 * synthesizer and fake dialogs that record what the window asks of them. The fixture opens the
 * window and keeps a pointer to it, which its helpers for the controls then use, so a test calls
 * start() and openWindow() before anything else. Choices travel from the controls to the settings
 * file at once and to the synthesizer when reading starts or resumes. The remaining tests follow
 * text into the box from files, and out of it as speech or as a wave file.
 */
#include "common/gbk.h"
#include "orvanta/tools/read_aloud/read_aloud_window_design.h"
#include "orvanta/tools/read_aloud/text_import.h"
#include "tests/orvanta/voice_fixture.h"

#include <fstream>

using orvanta::SettingsFile;
using namespace orvanta::settings;

namespace {

// Binary mode keeps the bytes as given, line ends included. The stream is a temporary, so the file
// is closed when the function returns.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

class ReadAloudTest : public testing_support::VoiceTest {
protected:
  // Makes a new object over the test folder for each call, so a check does not rest on what an
  // earlier object has read.
  SettingsFile settings() { return SettingsFile(folder.path()); }
  // Opens the window from the menu; nullptr when none shows.
  ui::Window* openWindow() {
    window().menuItem("语音朗读").choose();
    ui::Window* w = toolkit.findWindow("read-aloud window");
    // When no window is found, reader keeps its old value, which may point to a closed window.
    // Tests therefore assert on the result before they use the helpers below.
    if (w) reader = w;
    return w;
  }
  void click(const char* button) { reader->get(button).click(); }
  ui::EditBox& text() { return reader->get<ui::EditBox>("编辑框1"); }
  ui::ComboBox& voices() { return reader->get<ui::ComboBox>("组合框1"); }
  ui::Slider& slider(const char* name) { return reader->get<ui::Slider>(name); }
  // Sets the position before raising the event, so that the handler reads the new value.
  void moveSlider(const char* name, int position) {
    slider(name).setPosition(position);
    slider(name).raise(ui::Event::SliderMoved);
  }
  // Needs at least one message box, since back() on an empty list is undefined.
  const ui::FakeDialogs::MessageBox& lastMessage() { return toolkit.dialogs().messageBoxes.back(); }

  ui::Window* reader = nullptr;
};

} // namespace

TEST(ReadAloudWindowDesign, CaptionSizeAndControls) {
  const ui::WindowDesign design = orvanta::readAloudWindowDesign();
  EXPECT_EQ(design.caption, "语音朗读");
  EXPECT_EQ(design.rect.width, 341);
  EXPECT_EQ(design.rect.height, 365);
  EXPECT_FALSE(design.visible);
  // The window is made straight from the design, so the captions and places checked here are those
  // before the program fills in voices and stored choices.
  ui::Window w(design);
  struct Row {
    const char* name;
    const char* caption;
    ui::Rect rect;
  };
  for (const Row& row : std::vector<Row>{{"编辑框1", "", {0, 0, 328, 168}},
                                         {"按钮2", "导  入", {10, 176, 50, 25}},
                                         {"按钮4", "朗  读", {73, 176, 50, 25}},
                                         {"按钮5", "暂  停", {136, 176, 50, 25}},
                                         {"按钮6", "停  止", {199, 176, 50, 25}},
                                         {"按钮3", "清  空", {262, 176, 50, 25}},
                                         {"标签1", "语音库：", {8, 216, 48, 24}},
                                         {"组合框1", "", {57, 216, 191, 20}},
                                         {"标签4", "", {252, 216, 80, 24}},
                                         {"标签2", "语  速：", {8, 256, 48, 24}},
                                         {"滑块条1", "", {57, 256, 191, 20}},
                                         {"标签3", "音  量：", {8, 296, 48, 24}},
                                         {"滑块条2", "", {57, 296, 191, 20}},
                                         {"按钮1", "将以上文字保存为WAV声音文件", {264, 248, 64, 69}}}) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(w.get(row.name).caption(), row.caption);
    EXPECT_EQ(w.get(row.name).rect(), row.rect);
  }
  EXPECT_TRUE(w.get<ui::EditBox>("编辑框1").isMultiLine());
  // Both sliders run from 0 to 20 but mean different things: the rate is the position minus 10,
  // the volume the position times 5. The middle position 10 thus stands for rate 0 and volume 50.
  for (const char* name : {"滑块条1", "滑块条2"}) {
    auto& s = w.get<ui::Slider>(name);
    EXPECT_EQ(s.minimum(), 0);
    EXPECT_EQ(s.maximum(), 20);
    EXPECT_EQ(s.position(), 10);
  }
}

TEST_F(ReadAloudTest, OpensFromTheMenuAndBuiltIn13AsOneWindow) {
  start();
  ui::Window* first = openWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  text().setText("没读完的文字");
  // Hiding keeps the window and its text, so the built-in has to show this same window again.
  // Closing it further down ends it, and the next one starts with an empty box.
  first->hide();
  program->execution().runBuiltIn(13);
  EXPECT_EQ(toolkit.findWindow("read-aloud window"), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(text().text(), "没读完的文字");
  EXPECT_EQ(toolkit.windows().size(), 2u) << "the main window and one read-aloud window";
  EXPECT_FALSE(toolkit.inModalLoop()) << "not modal";

  toolkit.pressCloseBox(*first);
  program->execution().runBuiltIn(13);
  ASSERT_NE(toolkit.findWindow("read-aloud window"), nullptr);
  EXPECT_EQ(toolkit.findWindow("read-aloud window")->get<ui::EditBox>("编辑框1").text(), "") << "a fresh window";
}

TEST_F(ReadAloudTest, OpeningShowsTheVoicesAndTheStoredChoices) {
  synth.installed = {"English (America)", "Chinese Female Voice(SmartRead)", "Microsoft Simplified Chinese", "Other"};
  struct Case {
    const char* voice; // nullptr: none stored
    const char* rate;
    const char* volume;
    int selection, ratePosition, volumePosition;
  };
  // Stored values are turned back into positions: rate -10 gives 0 and rate 4 gives 14, while
  // volume 47 gives 9, as 47 / 5 is rounded down. Voice 9 is beyond the four installed, so nothing
  // is selected. With no voice stored, index 2 is selected, although index 1 is a Chinese voice
  // too.
  for (const Case& c : std::vector<Case>{{"1", "-10", "100", 1, 0, 20},
                                         {"3", "4", "47", 3, 14, 9},
                                         {"9", "0", "0", -1, 10, 0},
                                         {nullptr, "5", "50", 2, 10, 10}}) {
    SCOPED_TRACE(c.voice ? c.voice : "none");
    // Clears what the round before has stored. Without this the last case, which writes no voice,
    // would still find the 9 of the case before it.
    std::filesystem::remove(folder / "参数.ini");
    if (c.voice) settings().writeText(kVoice, c.voice);
    settings().writeText(kSpeechRate, c.rate);
    settings().writeText(kSpeechVolume, c.volume);
    start();
    ASSERT_NE(openWindow(), nullptr);
    // The two Chinese voices appear under Chinese names, and the others keep their own. The order
    // stays that of the synthesizer, so a selection index is also a voice index.
    EXPECT_EQ(voices().items(),
              (std::vector<std::string>{"English (America)", "简体中文女声语音库", "微软中文男声语音库", "Other"}));
    EXPECT_EQ(reader->get("标签4").caption(), "共有4个语音库");
    EXPECT_EQ(voices().selection(), c.selection);
    EXPECT_EQ(slider("滑块条1").position(), c.ratePosition);
    EXPECT_EQ(slider("滑块条2").position(), c.volumePosition);
    toolkit.pressCloseBox(*reader);
    // Both windows are closed and the pending work is run, so that the next round can call start()
    // again.
    toolkit.pressCloseBox(window());
    toolkit.runPending();
  }
  EXPECT_TRUE(fakes.shell.helpPages.empty());
}

TEST_F(ReadAloudTest, WithoutAChineseVoiceOpeningShowsTheInstallationGuide) {
  synth.installed = {"English (America)"};
  start();
  toolkit.dialogs().messageBoxes.clear();
  ASSERT_NE(openWindow(), nullptr);
  // The lone English voice is listed but not selected in place of a Chinese one, and the guide
  // opens as a help page through the shell.
  EXPECT_EQ(fakes.shell.helpPages, std::vector<std::string>{"安装指南"});
  EXPECT_EQ(voices().selection(), -1);
}

TEST_F(ReadAloudTest, ChoicesAreStoredAtOnceButAppliedOnlyByRead) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  std::string voiceBefore = synth.voice();
  voices().select(0);
  // select() is followed by the event raised by hand, as with the sliders, so that the window's
  // handler runs.
  voices().raise(ui::Event::Changed);
  moveSlider("滑块条1", 20);
  moveSlider("滑块条2", 7);
  // Position 20 is stored as rate 10 and position 7 as volume 35. The synthesizer still has its
  // old voice at this point.
  EXPECT_EQ(settings().readText(kVoice), "0");
  EXPECT_EQ(settings().readText(kSpeechRate), "10");
  EXPECT_EQ(settings().readText(kSpeechVolume), "35");
  EXPECT_EQ(synth.voice(), voiceBefore);

  text().setText("你好");
  click("按钮4");
  EXPECT_EQ(synth.voice(), "English (America)");
  EXPECT_EQ(synth.rate(), 10);
  EXPECT_EQ(synth.volume(), 35);
  EXPECT_EQ(synth.spoken.back(), "你好");
}

TEST_F(ReadAloudTest, PauseReadResumesAndStopKeepsThePause) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  text().setText("第一句。第二句。");
  click("按钮4");
  // The number of spoken texts tells a resume, which adds none, from a new reading, which adds
  // one.
  size_t spoken = synth.spoken.size();
  click("按钮5");
  EXPECT_TRUE(synth.paused);
  moveSlider("滑块条1", 3);
  click("按钮4");
  EXPECT_FALSE(synth.paused) << "resumed";
  // Position 3 gives 3 - 10 = -7.
  EXPECT_EQ(synth.rate(), -7) << "applied on resume too";
  EXPECT_EQ(synth.spoken.size(), spoken) << "nothing new is spoken";

  click("按钮5");
  // Stop ends the reading but leaves the synthesizer paused. That is why the next press of read is
  // spent on lifting the pause and it takes another one to speak.
  click("按钮6");
  EXPECT_TRUE(synth.stopped);
  click("按钮4");
  EXPECT_EQ(synth.spoken.size(), spoken) << "this press only resumes the idle synthesizer";
  click("按钮4");
  EXPECT_EQ(synth.spoken.size(), spoken + 1) << "the next press reads from the start";

  click("按钮3");
  EXPECT_EQ(text().text(), "");
}

TEST_F(ReadAloudTest, ClosingWhilePausedStopsTheReadingAndLetsLaterSpeechBeHeard) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  text().setText("很长的文章");
  click("按钮4");
  click("按钮5");
  // Cleared here so that the check after the close can be met only by a stop that the close itself
  // caused.
  synth.stopped = false;
  toolkit.pressCloseBox(*reader);
  EXPECT_TRUE(synth.stopped);
  // Closing has to lift the pause as well as stop. If the pause stayed, the program's later speech
  // would be held, and the first press of read in a new window would merely resume.
  EXPECT_FALSE(synth.paused) << "replies and answers are heard again";

  ASSERT_NE(openWindow(), nullptr);
  text().setText("新的文章");
  click("按钮4");
  EXPECT_EQ(synth.spoken.back(), "新的文章") << "the first read of the new window reads";
}

TEST_F(ReadAloudTest, ImportTakesUtf8AndGbkAndRefusesWhatIsNoText) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  // The same text in GBK bytes; importing it has to give back the UTF-8 form.
  std::string gbk = common::utf8ToGbk("中文文本，GBK 编码。\r\n第二行");
  struct Case {
    std::string name;
    std::string bytes;
    std::string text;    // what the box then holds
    std::string problem; // part of the message; empty: none
  };
  const std::string kept = "原来的文字";
  // Blanks count as text, but a file with nothing after its byte order mark counts as empty. The
  // binary case passes its length of 16 because it contains zero bytes. In bad-gbk, 0x81 opens a
  // two-byte character that 0x20 cannot complete. The bytes in bad-utf8 break off inside a
  // character, and as GBK they fail too: they form two pairs and leave 0x96 without its second
  // byte.
  for (const Case& c : std::vector<Case>{
           {"utf8.txt", "UTF-8 文本", "UTF-8 文本", ""},
           {"bom.txt", "\xEF\xBB\xBF带 BOM 的文本", "带 BOM 的文本", ""},
           {"gbk.txt", gbk, "中文文本，GBK 编码。\r\n第二行", ""},
           {"blank.txt", "   \r\n", "   \r\n", ""},
           {"empty.txt", "", kept, "文件是空的"},
           {"only-bom.txt", "\xEF\xBB\xBF", kept, "文件是空的"},
           {"binary.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), kept, "不是 GBK 或 UTF-8"},
           {"bad-gbk.txt", "abc\x81\x20xyz", kept, "不是 GBK 或 UTF-8"},
           {"bad-utf8.txt", "\xE4\xB8\xAD\xE6\x96", kept, "不是 GBK 或 UTF-8"},
       }) {
    SCOPED_TRACE(c.name);
    writeFile(folder / c.name, c.bytes);
    // Put back before each import, so that a refused file can be seen to leave the box as it was.
    text().setText(kept);
    toolkit.dialogs().messageBoxes.clear();
    toolkit.dialogs().fileAnswers = {(folder / c.name).string()};
    click("按钮2");
    EXPECT_EQ(text().text(), c.text);
    if (c.problem.empty()) {
      EXPECT_TRUE(toolkit.dialogs().messageBoxes.empty());
    } else {
      ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
      EXPECT_NE(lastMessage().text.find(c.problem), std::string::npos) << lastMessage().text;
      EXPECT_NE(lastMessage().text.find(c.name), std::string::npos) << "names the file";
    }
  }
  const auto& dialog = toolkit.dialogs().fileDialogs.back();
  EXPECT_FALSE(dialog.save);
  EXPECT_EQ(dialog.filter, "文本文件(*.txt)|*.txt");
}

TEST_F(ReadAloudTest, ImportRefusesHugeAndUnreadableFilesAndKeepsTheText) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  { std::ofstream(folder / "huge.txt"); }
  // resize_file needs an existing file, hence the empty one made just before.
  std::filesystem::resize_file(folder / "huge.txt", 500ull * 1024 * 1024); // sparse: no disk used
  // One byte over the limit, the smallest size that has to be refused.
  writeFile(folder / "limit.txt", std::string(orvanta::kMaxImportBytes + 1, 'a'));
  // A folder with a text file's name can be chosen like a file but has no text to read.
  std::filesystem::create_directory(folder / "folder.txt");
  for (const char* name : {"huge.txt", "limit.txt", "folder.txt", "missing.txt"}) {
    SCOPED_TRACE(name);
    text().setText("原来的文字");
    toolkit.dialogs().messageBoxes.clear();
    toolkit.dialogs().fileAnswers = {(folder / name).string()};
    click("按钮2");
    EXPECT_EQ(text().text(), "原来的文字");
    ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
    EXPECT_EQ(lastMessage().flags, ui::kIconStop);
  }
  // This is the message of missing.txt, the last name in the loop.
  EXPECT_NE(lastMessage().text.find("无法读取"), std::string::npos);

  toolkit.dialogs().messageBoxes.clear();
  // The loop has used up the prepared answers, and a file dialog without one counts as cancelled.
  click("按钮2"); // cancelled
  EXPECT_EQ(text().text(), "原来的文字");
  EXPECT_TRUE(toolkit.dialogs().messageBoxes.empty());
}

TEST_F(ReadAloudTest, SaveAddsTheExtensionBeforeAskingToReplace) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  auto& dialogs = toolkit.dialogs();
  // The box is still empty, so the window says so before any file dialog opens.
  click("按钮1");
  EXPECT_EQ(lastMessage().text, "没有内容可保存！");
  EXPECT_EQ(lastMessage().title, "提示：");
  EXPECT_EQ(lastMessage().flags, ui::kOk);
  EXPECT_TRUE(dialogs.fileDialogs.empty());

  text().setText("  \r\n");
  const std::string base = (folder / "test").string();
  struct Case {
    std::string chosen;
    std::vector<int> answers; // to the question, when asked
    std::string written;      // empty: nothing written
  };
  writeFile(folder / "old.wav", "RIFF");
  // An existing .wav ending is kept whatever its case, and any other ending gets .wav added, so
  // test.txt becomes test.txt.wav. The file "old" does not exist, but "old.wav" does: the question
  // appears only if the extension is added before the check.
  for (const Case& c : std::vector<Case>{{base, {}, base + ".wav"},
                                         {base + ".WAV", {}, base + ".WAV"},
                                         {base + ".txt", {}, base + ".txt.wav"},
                                         {(folder / "old").string(), {ui::kAnswerNo}, ""},
                                         {(folder / "old").string(), {ui::kAnswerYes}, (folder / "old.wav").string()}}) {
    SCOPED_TRACE(c.chosen);
    synth.waves.clear();
    dialogs.messageBoxes.clear();
    dialogs.fileAnswers = {c.chosen};
    dialogs.answers = {c.answers.begin(), c.answers.end()};
    click("按钮1");
    EXPECT_TRUE(dialogs.fileDialogs.back().save);
    EXPECT_EQ(dialogs.fileDialogs.back().filter, "声音文件(*.wav)|*.wav");
    // The question is the first message, and after a yes the report of success follows it, so
    // front() is used here and lastMessage() below.
    if (!c.answers.empty()) {
      EXPECT_EQ(dialogs.messageBoxes.front().flags, ui::kYesNo | ui::kIconQuestion);
      EXPECT_NE(dialogs.messageBoxes.front().text.find("old.wav"), std::string::npos);
    }
    if (c.written.empty()) {
      EXPECT_TRUE(synth.waves.empty());
      // After a no there is no wave and no report, so the remaining checks do not apply.
      continue;
    }
    ASSERT_EQ(synth.waves.size(), 1u);
    EXPECT_EQ(synth.waves[0].first, "  \r\n") << "blanks are content";
    EXPECT_EQ(synth.waves[0].second, c.written);
    EXPECT_EQ(lastMessage().text, "已成功输出至 " + c.written);
    EXPECT_EQ(lastMessage().title, "信息：");
  }

  // From here the synthesizer reports failure, which must lead to its own message and not to the
  // one of success.
  synth.wavesSucceed = false;
  dialogs.fileAnswers = {base};
  click("按钮1");
  EXPECT_EQ(lastMessage().text, "输出文件失败");
  dialogs.fileAnswers = {std::nullopt};
  synth.waves.clear();
  click("按钮1");
  EXPECT_TRUE(synth.waves.empty()) << "cancelled";
}

TEST_F(ReadAloudTest, TheSentenceBeingHeardIsMarked) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  const std::string first = "第一句。";
  text().setText(first + "第二句。");
  click("按钮4");
  auto& marker = reader->get<ui::Timer>("时钟1");
  ASSERT_TRUE(marker.isRunning());
  // The number of the window's own reading, by which its sentences are told from other speech.
  std::uint64_t reading = synth.lastSpeech;
  // The two numbers are byte offsets into the text. Each sentence has four characters of three
  // bytes, so the second one runs from 12 to 24.
  synth.heard = speech::SoundingSentence{reading, first.size(), text().text().size()};
  marker.tick();
  EXPECT_EQ(text().selectionStart(), first.size());
  EXPECT_EQ(text().selectionEnd(), text().text().size());

  synth.heard = speech::SoundingSentence{reading + 1, 0, 3}; // a reply of the program, after the reading
  marker.tick();
  EXPECT_EQ(text().selectionStart(), first.size()) << "only the window's own reading is marked";
  // The new text has 27 bytes, so the old selection still fits in it. Marking the reported
  // sentence would move the start to 0, and the check for 12 would fail.
  text().setText("别的文字，别的文字");
  synth.heard = speech::SoundingSentence{reading, 0, first.size()};
  marker.tick();
  EXPECT_EQ(text().selectionStart(), first.size()) << "a changed text is not marked";
  // Speech that is not marked does not end the marking: the timer runs on until the synthesizer
  // falls silent.
  EXPECT_TRUE(marker.isRunning());

  synth.heard.reset();
  synth.speaking = false;
  marker.tick();
  EXPECT_FALSE(marker.isRunning()) << "the reading ended";
}

TEST_F(ReadAloudTest, ALongSaveShowsItsProgressAndCanBeCancelled) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  text().setText("很长的文章。");
  // Keeps the export open, so the save has to wait in the progress window. The other tests leave
  // this alone and their saves finish at once.
  synth.exportsEndAtOnce = false;
  auto& dialogs = toolkit.dialogs();
  const std::string path = (folder / "长文").string();
  // One answer for each of the two saves below.
  dialogs.fileAnswers = {path, path};
  std::vector<std::string> shown;
  // Runs while the click on save is still waiting in the modal window, and so plays the user: it
  // sets the progress, lets the timer pick it up, reads the label and presses cancel.
  toolkit.onModal = [&](ui::Window& w) {
    ASSERT_EQ(w.design().name, "wave progress window");
    auto& state = *synth.exports.back();
    state.progress = 0.42;
    w.get<ui::Timer>("时钟1").tick();
    shown.push_back(w.get("标签1").caption());
    w.get("按钮1").click();
  };
  click("按钮1");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("42%"), std::string::npos) << shown[0];
  EXPECT_TRUE(synth.exports.back()->cancelled);
  EXPECT_TRUE(dialogs.messageBoxes.empty()) << "a cancelled save says nothing more";

  // The second save ends by itself: the export reports success, and the next tick of the timer
  // closes the window without a button being pressed.
  toolkit.onModal = [&](ui::Window& w) {
    synth.exports.back()->result = true;
    w.get<ui::Timer>("时钟1").tick();
    EXPECT_TRUE(w.isClosing()) << "the window goes once the file is written";
  };
  click("按钮1");
  // back() is now the export of the second save; the cancel of the first must not carry over to
  // it.
  EXPECT_FALSE(synth.exports.back()->cancelled);
  EXPECT_EQ(lastMessage().text, "已成功输出至 " + path + ".wav");
}
