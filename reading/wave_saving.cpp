/*
 * Writes a text to a WAV file and keeps the user informed, without opening a window for a short
 * job. saveAsWave gets the path and reports the outcome; writeWave starts the export, waits
 * briefly, and hands a longer job to a modal window whose timer polls it. Whether the job has a
 * result decides both when that window closes and whether its closing counts as a cancellation.
 */
#include "reading/wave_saving.h"

#include "reading/wave_file_choice.h"

#include <chrono>
#include <thread>

namespace reading {

namespace {

using namespace std::chrono_literals;

// A short text is written before this; only a longer one shows its progress.
constexpr auto kQuietWait = 250ms;
constexpr int kTickMilliseconds = 100;

// The cast drops the fraction: 0.999 shows as 99%, and 100% appears only once done reaches 1.
std::string progressText(double done) { return "正在保存声音文件，已完成 " + std::to_string(static_cast<int>(done * 100)) + "%"; }

// Shows the progress until the writing ends or the user cancels it; true when cancelled.
bool showProgress(ui::Toolkit& toolkit, speech::WaveExport& job) {
  auto window = toolkit.createWindow(waveProgressWindowDesign());
  ui::Window& w = *window;
  auto& label = w.get<ui::Label>("标签1");
  bool cancelled = false;
  label.setCaption(progressText(job.progress()));
  w.get<ui::Timer>("时钟1").on(ui::Event::TimerTick, [&] {
    if (job.result()) w.close();
    else label.setCaption(progressText(job.progress()));
  });
  // The close box cancels as the button does.
  w.on(ui::Event::Destroying, [&] { cancelled = !job.result(); });
  w.get("按钮1").on(ui::Event::Clicked, [&] { w.close(); });
  // The handlers above refer to locals of this function, which stay alive because runModal blocks
  // here until the window is closed.
  toolkit.runModal(w);
  return cancelled;
}

} // namespace

ui::WindowDesign waveProgressWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("wave progress window", "保存声音文件", {200, 200, 320, 110}, ui::Border::Dialog);
  w.minimizeBox = false;
  w.controls = {
      {.kind = ControlKind::Label, .name = "标签1", .rect = {16, 14, 290, 24}},
      {.kind = ControlKind::Button, .name = "按钮1", .caption = "取  消", .rect = {120, 44, 80, 28}},
      {.kind = ControlKind::Timer, .name = "时钟1", .visible = false, .interval = kTickMilliseconds},
  };
  return w;
}

WaveOutcome writeWave(ui::Toolkit& toolkit, speech::Synthesizer& synthesizer, const std::string& text,
                      const std::string& path) {
  auto job = synthesizer.exportWave(text, path);
  // Checks every 10 ms, at most 25 times, so a job that finishes early returns without the full
  // wait.
  for (auto waited = 0ms; !job->result() && waited < kQuietWait; waited += 10ms) std::this_thread::sleep_for(10ms);
  if (!job->result() && showProgress(toolkit, *job)) {
    job->cancel();
    // Waits for the job to end before the outcome is returned and the job destroyed.
    job->wait();
    return WaveOutcome::Cancelled;
  }
  return job->wait() ? WaveOutcome::Written : WaveOutcome::Failed;
}

void saveAsWave(ui::Toolkit& toolkit, speech::Synthesizer& synthesizer, const std::string& text) {
  auto path = chooseWaveFile(toolkit.dialogs());
  if (!path) return;
  switch (writeWave(toolkit, synthesizer, text, *path)) {
  case WaveOutcome::Written: toolkit.dialogs().messageBox("已成功输出至 " + *path); break;
  case WaveOutcome::Failed: toolkit.dialogs().messageBox("输出文件失败"); break;
  case WaveOutcome::Cancelled: break;
  }
}

} // namespace reading
