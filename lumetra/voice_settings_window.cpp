/*
 * Runs a modal window over the stored voice settings: the controls are filled from the store on
 * creation and written back when the window is destroyed. The buttons and the link work beside
 * that cycle, showing a fixed explanation, saving the clipboard's text as a wave file and opening
 * a help page. Controls are found by name, so the names here must match those in the window
 * design.
 */
#include "lumetra/voice_settings_window.h"

#include "lumetra/reader_window_design.h"
#include "reading/voice_names.h"
#include "reading/wave_saving.h"

namespace lumetra {

namespace {

constexpr const char* kExplanation =
    "    本软件可以使一段文本变成语音读出来，我们使用音箱或耳机就可以\r\n"
    "直接听到，需要注意：如果开始选择的语音库是中文，那么只能读出中文，\r\n"
    "如果文本当中出现英文，只能变成字母一个一个读出，不能读出单词，\r\n"
    "如果选择的是英文语音库，那么碰到中文的部分他就会忽略不去读的。";

} // namespace

void VoiceSettingsWindow::showModal() {
  auto window = toolkit_.createWindow(voiceSettingsWindowDesign());
  ui::Window& w = *window;
  w.on(ui::Event::Created, [this, &w] { fill(w); });
  w.on(ui::Event::Destroying, [this, &w] { store(w); });
  w.get("按钮2").on(ui::Event::Clicked, [this] { toolkit_.dialogs().messageBox(kExplanation, ui::kOk, "说明:"); });
  w.get("按钮1").on(ui::Event::Clicked, [this] { saveWave(); });
  auto& link = w.get<ui::HyperLink>("超级链接框1");
  link.on(ui::Event::Clicked, [this, &link] { services_.shell.openHelpPage(link.link()); });
  toolkit_.runModal(w);
}

void VoiceSettingsWindow::fill(ui::Window& w) {
  w.get("标签5").setCaption("你的电脑目前安装的语音库共有 " + std::to_string(voices_.size()) + " 个.");
  auto& combo = w.get<ui::ComboBox>("组合框1");
  int microsoftChinese = 0; // 1-based; 0: none
  for (size_t i = 0; i < voices_.size(); ++i) {
    combo.addItem(reading::voiceDisplayName(voices_[i]));
    // A match at index 2 is kept as 3 and selected below as 2; without a match, 0 - 1 passes -1.
    if (voices_[i] == "Microsoft Simplified Chinese") microsoftChinese = static_cast<int>(i) + 1;
  }
  StoredSettings stored = store_.read();
  // The stored voice is a position in the combo box, not a name, so items must be added in the
  // order of voices_.
  combo.select(store_.hasVoice() ? stored.voice : microsoftChinese - 1);
  w.get<ui::Slider>("滑块条1").setPosition(stored.rate);
  w.get<ui::Slider>("滑块条2").setPosition(stored.volume);
}

void VoiceSettingsWindow::store(const ui::Window& w) {
  store_.write({w.get<ui::ComboBox>("组合框1").selection(), w.get<ui::Slider>("滑块条1").position(),
                w.get<ui::Slider>("滑块条2").position()});
}

// The text is the clipboard's now; the voice, rate and volume those of the last reading.
void VoiceSettingsWindow::saveWave() {
  auto& dialogs = toolkit_.dialogs();
  // Read once, so the text tested for emptiness is the text saved.
  const std::string text = services_.clipboard.text();
  if (text.empty()) {
    dialogs.messageBox("剪贴板里没有文字可保存！请先复制文字。", ui::kOk, "提示：");
    return;
  }
  reading::saveAsWave(toolkit_, synthesizer_, text);
}

} // namespace lumetra
