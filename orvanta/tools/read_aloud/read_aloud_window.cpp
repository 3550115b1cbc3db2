/*
 * Runs the window that reads text aloud. build() creates the controls and their handlers, fill()
 * loads the voices and stored settings, and read() hands the text to the shared synthesizer and
 * starts a timer. Each tick asks which sentence is sounding and selects it, until the speech ends.
 * paused_ ties pause(), read() and closing() together: a held reading is resumed by the read
 * button and dropped when the window closes.
 */
#include "orvanta/tools/read_aloud/read_aloud_window.h"

#include "orvanta/tools/info/engine_download_window_design.h"
#include "orvanta/tools/read_aloud/read_aloud_window_design.h"
#include "orvanta/tools/read_aloud/text_import.h"
#include "reading/voice_names.h"
#include "reading/wave_saving.h"

namespace orvanta {

namespace {

constexpr const char* kTextFilter = "文本文件(*.txt)|*.txt";
// How often the mark follows the reading.
constexpr int kMarkInterval = 100;

} // namespace

// References to the window's controls, looked up by their design names. They are good only as long
// as that window, so each build() makes a new set.
struct ReadAloudWindow::Controls {
  explicit Controls(ui::Window& w)
      : text(w.get<ui::EditBox>("编辑框1")), import(w.get<ui::Button>("按钮2")), read(w.get<ui::Button>("按钮4")),
        pause(w.get<ui::Button>("按钮5")), stop(w.get<ui::Button>("按钮6")), clear(w.get<ui::Button>("按钮3")),
        voices(w.get<ui::ComboBox>("组合框1")), voiceCount(w.get<ui::Label>("标签4")),
        rate(w.get<ui::Slider>("滑块条1")), volume(w.get<ui::Slider>("滑块条2")), save(w.get<ui::Button>("按钮1")),
        marker(w.get<ui::Timer>("时钟1")) {}

  ui::EditBox& text;
  ui::Button& import;
  ui::Button& read;
  ui::Button& pause;
  ui::Button& stop;
  ui::Button& clear;
  ui::ComboBox& voices;
  ui::Label& voiceCount;
  ui::Slider& rate;
  ui::Slider& volume;
  ui::Button& save;
  ui::Timer& marker;
};

ReadAloudWindow::ReadAloudWindow(ui::Toolkit& toolkit, ProgramState& state, const SettingsFile& settings,
                                 platform::Shell& shell)
    : toolkit_(toolkit), state_(state), settings_(settings), shell_(shell) {}

// Defined here because the unique_ptr needs the complete Controls to delete it.
ReadAloudWindow::~ReadAloudWindow() = default;

void ReadAloudWindow::open() {
  if (!window_ || window_->isClosing()) window_ = build();
  window_->bringToFront();
}

std::unique_ptr<ui::Window> ReadAloudWindow::build() {
  auto window = toolkit_.createWindow(readAloudWindowDesign());
  // Set before the handlers are registered, since they reach the controls through this member. On
  // a rebuild it already refers to the new window while the old one still exists; closing()
  // touches no control, so it does not depend on which set is held.
  controls_ = std::make_unique<Controls>(*window);
  Controls& c = *controls_;
  window->on(ui::Event::Created, [this] { fill(); });
  window->on(ui::Event::Destroying, [this] { closing(); });
  c.voices.on(ui::Event::Changed, [this] { settings_.write(settings::kVoice, controls_->voices.selection()); });
  // The sliders run from 0 to 20: position 7 is stored as rate -3, and position 17 of the volume
  // slider as 85.
  c.rate.on(ui::Event::SliderMoved,
            [this] { settings_.write(settings::kSpeechRate, controls_->rate.position() - 10); });
  c.volume.on(ui::Event::SliderMoved,
              [this] { settings_.write(settings::kSpeechVolume, controls_->volume.position() * 5); });
  c.read.on(ui::Event::Clicked, [this] { read(); });
  c.pause.on(ui::Event::Clicked, [this] { pause(); });
  c.stop.on(ui::Event::Clicked, [this] { state_.synthesizer.stop(); });
  c.clear.on(ui::Event::Clicked, [this] { controls_->text.setText(""); });
  c.import.on(ui::Event::Clicked, [this] { import(); });
  c.save.on(ui::Event::Clicked, [this] { saveWave(); });
  c.marker.on(ui::Event::TimerTick, [this] { markSentence(); });
  return window;
}

void ReadAloudWindow::fill() {
  Controls& c = *controls_;
  c.voiceCount.setCaption("共有" + std::to_string(state_.voices.size()) + "个语音库");
  for (const auto& voice : state_.voices) c.voices.addItem(reading::voiceDisplayName(voice));
  // A stored voice decides for all three settings; without one, rate and volume keep the design's
  // middle position.
  if (!settings_.readText(settings::kVoice).empty()) {
    c.voices.select(settings_.read(settings::kVoice));
    c.rate.setPosition(settings_.read(settings::kSpeechRate) + 10);
    c.volume.setPosition(settings_.read(settings::kSpeechVolume) / 5);
  } else if (state_.preferredChineseVoice > 0) {
    // preferredChineseVoice counts from 1, while the list counts from 0.
    c.voices.select(state_.preferredChineseVoice - 1);
  } else {
    shell_.openHelpPage(kInstallGuidePage);
  }
}

// With no voice selected (none installed, or a stored index past the list) the synthesizer
// keeps the voice it has.
void ReadAloudWindow::applyVoice() {
  Controls& c = *controls_;
  int index = c.voices.selection();
  if (index >= 0 && index < static_cast<int>(state_.voices.size()))
    state_.synthesizer.selectVoice(state_.voices[static_cast<size_t>(index)]);
  state_.synthesizer.setRate(c.rate.position() - 10);
  state_.synthesizer.setVolume(c.volume.position() * 5);
}

void ReadAloudWindow::read() {
  // Done ahead of the pause test, so that a changed voice, rate or volume is handed over on a
  // resume as well.
  applyVoice();
  if (paused_ == 1) {
    state_.synthesizer.resume();
    paused_ = 0;
    return;
  }
  // markSentence() compares against this copy and the speech number, so both are taken together.
  readText_ = controls_->text.text();
  reading_ = state_.synthesizer.speak(readText_);
  controls_->marker.setInterval(kMarkInterval);
}

// The sentence being heard is shown selected, as long as the text is the one being read.
void ReadAloudWindow::markSentence() {
  Controls& c = *controls_;
  auto heard = state_.synthesizer.sounding();
  // The synthesizer is shared by the whole program; other speech has another number and is not
  // marked.
  if (heard && heard->speech == reading_) {
    // The same sentence is not selected again at each tick. The offsets belong to readText_, so
    // once the text is edited the marking stops, though the reading goes on.
    bool moved = heard->begin != c.text.selectionStart() || heard->end != c.text.selectionEnd();
    if (moved && c.text.text() == readText_) c.text.select(heard->begin, heard->end);
    return;
  }
  // Nothing sounding is not enough to end the marking; the timer stops only when the synthesizer
  // has no speech under way either.
  if (!state_.synthesizer.isSpeaking()) c.marker.setInterval(0);
}

void ReadAloudWindow::pause() {
  if (paused_ == 0) paused_ = state_.synthesizer.pause();
}

// A file that cannot be taken leaves the text as it is and says why.
void ReadAloudWindow::import() {
  auto chosen = toolkit_.dialogs().openFile(kTextFilter);
  if (!chosen) return;
  ImportedText imported = importTextFile(*chosen);
  if (!imported.problem.empty()) {
    toolkit_.dialogs().messageBox(imported.problem, ui::kIconStop, "提示：");
    return;
  }
  controls_->text.setText(imported.text);
}

void ReadAloudWindow::saveWave() {
  const std::string text = controls_->text.text();
  if (text.empty()) {
    toolkit_.dialogs().messageBox("没有内容可保存！", ui::kOk, "提示：");
    return;
  }
  reading::saveAsWave(toolkit_, state_.synthesizer, text);
}

// A reading held by a pause would otherwise keep the synthesizer paused after the window is
// gone, and every later reply of the program would wait behind it in silence.
void ReadAloudWindow::closing() {
  if (paused_ == 1) {
    // Stopping comes first, so that the resume has no held text left to speak.
    state_.synthesizer.stop();
    state_.synthesizer.resume();
    paused_ = 0;
  }
}

} // namespace orvanta
