// How long the wx back end takes to build and show a window of about thirty controls, and to
// mirror a change of the model. Needs a display (xvfb-run -a).

#include "ui/wx/application.h"
#include "ui/wx/window_peer.h"
#include "ui/wx/wx_toolkit.h"

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <wx/app.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Thirty controls of the common kinds, as a settings window has them.
ui::WindowDesign thirtyControls() {
  using K = ui::ControlKind;
  // The window starts hidden. Benchmarks that time a shown window set visible to true on their own
  // copy of the design.
  ui::WindowDesign w;
  w.caption = "三十个控件";
  w.rect = {20, 20, 640, 420};
  w.visible = false;
  w.menus = {
      {.caption = "文件", .items = {{.caption = "打开", .shortcut = "Ctrl+O"}, {.caption = "-"}, {.caption = "退出"}}}};
  w.controls.push_back({.kind = K::GroupBox, .name = "分组框1", .caption = "选项", .rect = {330, 10, 300, 200}});
  // Six rounds of four controls make 24. The group box before the loop and the five controls after
  // it bring the design to 30.
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i + 1);
    const int y = 10 + i * 30;
    w.controls.push_back({.kind = K::Label, .name = "标签" + n, .caption = "标签" + n, .rect = {10, y, 60, 22}});
    w.controls.push_back({.kind = K::EditBox, .name = "编辑框" + n, .caption = "文字", .rect = {80, y, 120, 22}});
    w.controls.push_back({.kind = K::Button, .name = "按钮" + n, .caption = "按钮" + n, .rect = {210, y, 80, 24}});
    // Even i gives a check box and odd i a radio button, so three of each. The last one ends at 20
    // + 5 * 28 + 24 = 184, within the group box's height of 200.
    w.controls.push_back({.kind = i % 2 ? K::RadioButton : K::CheckBox,
                          .name = "选择框" + n,
                          .caption = "选项" + n,
                          .rect = {10, 20 + i * 28, 120, 24},
                          .parent = "分组框1"});
  }
  w.controls.push_back({.kind = K::ListBox,
                        .name = "列表框1",
                        .rect = {10, 200, 150, 150},
                        .items = {"[打开记事本]", "[关闭窗口]", "[显示桌面]", "[上一页]", "[下一页]"}});
  w.controls.push_back(
      {.kind = K::ComboBox, .name = "组合框1", .rect = {170, 200, 120, 24}, .items = {"回车", "空格"}});
  w.controls.push_back({.kind = K::Slider, .name = "滑块条1", .rect = {170, 240, 120, 24}});
  w.controls.push_back({.kind = K::PictureBox, .name = "图片框1", .rect = {330, 220, 300, 130}});
  w.controls.push_back({.kind = K::StatusBar,
                        .name = "状态条1",
                        .rect = {0, 360, 630, 24},
                        .panes = {{100, "Orvanta", ""}, {150, "状态:没有控制", ""}}});
  return w;
}

// GTK's queue is emptied first because its callbacks can queue wx events, which the two wx calls
// then deliver along with idle work. wx puts off some work, such as deleting destroyed frames,
// until then.
void settle() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  wxTheApp->ProcessPendingEvents();
  wxTheApp->ProcessIdle();
}

// Times a hidden window from creation to destruction; the design is made once, outside the timed
// loop.
void BuildWindow(benchmark::State& state) {
  ui::wx::WxToolkit toolkit;
  const ui::WindowDesign design = thirtyControls();
  for (auto _ : state) {
    auto window = toolkit.createWindow(design);
    benchmark::DoNotOptimize(window.get());
    // Destroying and settling are inside the timed part, so each round pays for its own deferred
    // work and leaves none to the next.
    window.reset();
    settle();
  }
  state.counters["controls"] = static_cast<double>(design.controls.size());
}
BENCHMARK(BuildWindow)->Unit(benchmark::kMillisecond);

void BuildAndShowWindow(benchmark::State& state) {
  ui::wx::WxToolkit toolkit;
  ui::WindowDesign design = thirtyControls();
  design.visible = true;
  for (auto _ : state) {
    auto window = toolkit.createWindow(design);
    // Showing a window needs an exchange with the display, so one settle may not be enough. The
    // loop goes on until the frame is really on screen.
    do settle();
    while (!ui::wx::WxToolkit::peerOf(*window)->frame()->IsShownOnScreen());
    window.reset();
    settle();
  }
}
BENCHMARK(BuildAndShowWindow)->Unit(benchmark::kMillisecond);

// The window is built once and stays hidden. Without a settle in the loop, the time covers handing
// over the two changes, not the event processing that follows.
void MirrorAChange(benchmark::State& state) {
  ui::wx::WxToolkit toolkit;
  auto window = toolkit.createWindow(thirtyControls());
  auto& status = window->get<ui::StatusBar>("状态条1");
  auto& list = window->get<ui::ListBox>("列表框1");
  int n = 0;
  for (auto _ : state) {
    // The pane starts with the second text and n is 1 in the first round, so the text differs each
    // time. With five list items the selection runs 1, 2, 3, 4, 0 and also moves each time.
    status.setPaneText(1, ++n % 2 ? "状态:正在控制" : "状态:没有控制");
    list.select(n % list.count());
  }
}
BENCHMARK(MirrorAChange)->Unit(benchmark::kMicrosecond);

// A shown list box filled with 10,000 lines (the most numbers digit dictation allows), all at
// once or line by line as the command library loads, until GTK has taken them in.
void FillListBox(benchmark::State& state, bool lineByLine) {
  ui::wx::WxToolkit toolkit;
  ui::WindowDesign design = thirtyControls();
  design.visible = true;
  auto window = toolkit.createWindow(design);
  // Finishes showing the window before timing starts, so the first round does not pay for it.
  settle();
  auto& list = window->get<ui::ListBox>("列表框1");
  std::vector<std::string> lines;
  for (int n = 0; n < 10000; ++n) lines.push_back(std::to_string(n * 0.5));
  for (auto _ : state) {
    if (lineByLine) {
      // Only the first round finds lines here, the five of the design; later rounds start with the
      // list emptied below.
      list.clear();
      for (const auto& line : lines) list.addItem(line);
    } else {
      list.setItems(lines);
    }
    settle();
    // Emptying the list and letting GTK digest that is preparation for the next round, so it is
    // kept out of the time.
    state.PauseTiming();
    list.clear();
    settle();
    state.ResumeTiming();
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK_CAPTURE(FillListBox, AtOnce, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillListBox, LineByLine, true)->Unit(benchmark::kMillisecond);

} // namespace

// The benchmark library takes its own flags out of argv before the toolkit sees the rest. The
// toolkit must be running before any benchmark, since settle uses wxTheApp, and stops only after
// the last one.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!ui::wx::startToolkit(argc, argv)) {
    std::printf("ui_bench needs a display: run it under xvfb-run -a\n");
    // Exit code 0: a missing display counts as a skipped run, not as a failure.
    return 0;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ui::wx::stopToolkit();
  return 0;
}
