/*
 * Lays out the training wizard: the instructions, the labels for progress, phrase and status that
 * VoiceTrainingWindow fills in by name, and a row of five buttons.
 */
#include "orvanta/tools/training/voice_training_window_design.h"

namespace orvanta {

namespace {

// The row's shared top and size live here. Steps of 88 in left are a width of 80 and a gap of 8:
// 12, 100, 188, 276, 364.
ui::ControlDesign button(const char* name, const char* caption, int left) {
  return {.kind = ui::ControlKind::Button, .name = name, .caption = caption, .rect = {left, 164, 80, 28}};
}

} // namespace

ui::WindowDesign voiceTrainingWindowDesign() {
  ui::WindowDesign w =
      ui::hiddenWindowDesign("voice training window", "声音训练", {120, 120, 470, 240}, ui::Border::Fixed);
  using ui::ControlKind;
  w.controls = {
      {.kind = ControlKind::Label, .name = "说明标签",
       .caption = "按“录音”后清楚地读出下面的句子，读完按“停止”。\r\n读完全部句子后按“完成”，程序会学习你的声音。",
       .rect = {12, 10, 440, 36}},
      {.kind = ControlKind::Label, .name = "进度标签", .rect = {12, 54, 440, 20}},
      {.kind = ControlKind::Label, .name = "句子标签", .rect = {12, 78, 440, 40},
       .textStyle = {.pointSize = 16, .bold = true}},
      {.kind = ControlKind::Label, .name = "状态标签", .rect = {12, 128, 440, 20}},
      button("录音按钮", kRecordCaption, 12),
      button("上一句按钮", "上一句", 100),
      button("下一句按钮", "下一句", 188),
      button("完成按钮", "完成", 276),
      button("取消按钮", "取消", 364),
  };
  return w;
}

} // namespace orvanta
