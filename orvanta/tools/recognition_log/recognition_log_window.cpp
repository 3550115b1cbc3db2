/*
 * Shows the log as a list and rebuilds that list whole when the log reports a change. The clear
 * button only empties the log; the refresh comes back through the log's callback. Typed phrases go
 * to whatWouldRun_, and its answer lands in the result label.
 */
#include "orvanta/tools/recognition_log/recognition_log_window.h"

#include "orvanta/tools/recognition_log/recognition_log_window_design.h"

namespace orvanta {

RecognitionLogWindow::RecognitionLogWindow(ui::Toolkit& toolkit, RecognitionLog& log,
                                           std::function<std::string(const std::string&)> whatWouldRun)
    : toolkit_(toolkit), log_(log), whatWouldRun_(std::move(whatWouldRun)) {
  // Changes that come while no window is open are passed over, since build fills the list from the
  // log anyway.
  log_.setChanged([this] {
    if (window_ && !window_->isClosing()) fill();
  });
}

void RecognitionLogWindow::open() {
  if (!window_ || window_->isClosing()) build();
  window_->bringToFront();
}

void RecognitionLogWindow::build() {
  window_ = toolkit_.createWindow(recognitionLogWindowDesign());
  ui::Window& w = *window_;
  w.get("清空按钮").on(ui::Event::Clicked, [this] { log_.clear(); });
  w.get("查看按钮").on(ui::Event::Clicked, [this] { tryPhrase(); });
  fill();
  w.show();
}

void RecognitionLogWindow::fill() {
  std::vector<std::vector<std::string>> rows;
  for (const auto& heard : log_.entries()) rows.push_back(RecognitionLog::row(heard));
  auto& list = window_->get<ui::ReportList>("记录列表");
  // Taken before rows is moved away. An empty log gives 0 - 1 = -1, which is no row's index.
  const int last = static_cast<int>(rows.size()) - 1;
  list.setRows(std::move(rows));
  list.select(last); // the newest in view
}

void RecognitionLogWindow::tryPhrase() {
  const std::string& phrase = window_->get<ui::EditBox>("试说编辑框").text();
  auto& result = window_->get("结果标签");
  if (phrase.empty()) {
    result.setCaption("请先输入一句话。");
    return;
  }
  result.setCaption("“" + phrase + "”会：" + whatWouldRun_(phrase));
}

} // namespace orvanta
