/*
 * Lays out the log list, the clear button and the controls for trying a phrase.
 * RecognitionLogWindow finds controls by the names given here, so a name must change in both
 * places.
 */
#include "orvanta/tools/recognition_log/recognition_log_window_design.h"

namespace orvanta {

ui::WindowDesign recognitionLogWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("recognition log window", "识别记录", {80, 80, 640, 420}, ui::Border::Fixed);
  // The six items keep the order of the strings RecognitionLog::row returns; their itemData
  // numbers add up to 600, within the list's width of 616.
  w.controls = {
      {.kind = ControlKind::ReportList, .name = "记录列表", .rect = {8, 8, 616, 280},
       .items = {"时间", "听到", "置信度", "次选", "执行", "延迟"}, .itemData = {64, 160, 56, 100, 156, 64}},
      {.kind = ControlKind::Button, .name = "清空按钮", .caption = "清空记录", .rect = {524, 294, 100, 28}},
      {.kind = ControlKind::Label, .name = "试说标签", .caption = "输入一句话，看看它会执行什么（只查看，不执行）：",
       .rect = {8, 300, 500, 20}},
      {.kind = ControlKind::EditBox, .name = "试说编辑框", .rect = {8, 326, 508, 28}},
      {.kind = ControlKind::Button, .name = "查看按钮", .caption = "查看", .rect = {524, 326, 100, 28}},
      {.kind = ControlKind::Label, .name = "结果标签", .rect = {8, 362, 616, 20}},
  };
  return w;
}

} // namespace orvanta
