#include "lumetra/reader.h"

#include "lumetra/artwork.h"
#include "lumetra/reader_window_design.h"
#include "lumetra/voice_settings_window.h"

namespace lumetra {

namespace {

constexpr int kWhite = 0xFFFFFF;
// The reader's left edge lies this far from the screen's right edge.
constexpr int kRightMargin = 200;

} // namespace

Reader::Reader(ui::Toolkit& toolkit, speech::Synthesizer& synthesizer, ReaderServices services)
    : toolkit_(toolkit), synthesizer_(synthesizer), services_(services), store_(services.registry),
      window_(toolkit.createWindow(readerWindowDesign())) {
  bindEvents();
}

Reader::~Reader() = default;

void Reader::bindEvents() {
  ui::Window& w = *window_;
  w.get("图形按钮1").on(ui::Event::Clicked, [this] { read(); });
  w.get("图形按钮2").on(ui::Event::Clicked, [this] { pause(); });
  w.get("图形按钮3").on(ui::Event::Clicked, [this] { stop(); });
  w.get("图形按钮4").on(ui::Event::Clicked, [this] {
    stop();
    toolkit_.quit(0);
  });
  w.get("图片框1").on(ui::Event::MouseDown, [this](const ui::EventArgs& args) {
    if (args.button != ui::MouseButton::Right) return;
    stop();
    openSettings();
  });
  // Without a frame the window has no close box; ending the session still closes it.
  w.on(ui::Event::CloseRequested, [this] { toolkit_.quit(0); });
}

void Reader::start() {
  ui::Window& w = *window_;
  w.move(services_.screen.size().width - kRightMargin, w.rect().top);
  w.setShape(std::string(artwork::kSkin), kWhite);
  w.get<ui::PictureBox>("图片框1").setImage(std::string(artwork::kSkin));
  w.get<ui::PictureBox>("图形按钮1").setImage(std::string(artwork::kStart));
  w.get<ui::PictureBox>("图形按钮2").setImage(std::string(artwork::kPause));
  w.get<ui::PictureBox>("图形按钮3").setImage(std::string(artwork::kStop));
  w.get<ui::PictureBox>("图形按钮4").setImage(std::string(artwork::kExit));
  w.setIcon(std::string(artwork::kIcon));
  w.setCaption("Lumetra");
  voices_ = synthesizer_.voices();
  w.show();
  if (store_.hasRunBefore()) return;
  store_.writeFirstRun();
  toolkit_.postTo(w, [this] { openSettings(); });
}

void Reader::read() {
  clipboardText_ = services_.clipboard.text();
  if (clipboardText_.empty()) {
    toolkit_.dialogs().messageBox("请: 复制文字→开始", ui::kIconQuestion, "无欲读内容:");
    return;
  }
  if (paused_ == 0) synthesizer_.reset();
  StoredSettings settings = store_.read();
  // A voice removed since it was chosen, or none chosen: the voice stays as it is.
  if (settings.voice >= 0 && settings.voice < static_cast<int>(voices_.size()))
    synthesizer_.selectVoice(voices_[static_cast<size_t>(settings.voice)]);
  synthesizer_.setVolume(settings.volume);
  synthesizer_.setRate(settings.rate - 10);
  if (paused_ == 1)
    synthesizer_.resume();
  else
    synthesizer_.speak(clipboardText_);
  paused_ = 0;
}

// Nothing to hold means nothing to resume: the next start reads anew.
void Reader::pause() { paused_ = synthesizer_.pause(); }

void Reader::stop() {
  synthesizer_.stop();
  paused_ = 0;
}

void Reader::openSettings() {
  VoiceSettingsWindow settings(toolkit_, synthesizer_, voices_, store_,
                               {services_.clipboard, services_.shell});
  settings.showModal();
}

} // namespace lumetra
