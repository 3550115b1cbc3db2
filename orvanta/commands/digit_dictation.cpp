#include "orvanta/commands/digit_dictation.h"

#include "common/lenient_number.h"
#include "orvanta/commands/list_box_lines.h"

#include <cmath>

namespace orvanta {

namespace {

constexpr double kTolerance = 1e-7;
constexpr const char* kSection = "数字范围";

} // namespace

std::variant<std::vector<std::string>, std::string> dictationNumbers(double start, double end, double step) {
  if (!(step > 0) || !std::isfinite(start) || !std::isfinite(end))
    return std::string("数字范围的递增值必须是大于0的数字，请重新设置范围。");
  if (end - start > 0 && (end - start + kTolerance) / step >= kMostDictatedNumbers)
    return "数字范围太大：最多只能录入" + std::to_string(kMostDictatedNumbers) + "个数字，请重新设置范围。";
  std::vector<std::string> numbers;
  double value = start;
  do {
    numbers.push_back(common::numberToText(value));
    value += step;
  } while (value - end <= kTolerance && numbers.size() < kMostDictatedNumbers);
  return numbers;
}

ui::WindowDesign digitRangeWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w;
  w.name = "digit range window";
  w.caption = "设置范围";
  w.rect = {0, 0, 338, 125};
  w.border = ui::Border::Dialog;
  w.visible = false;
  w.controls = {
      {.kind = ControlKind::Label, .name = "标签1", .caption = "录入数字的范围从：            到：", .rect = {5, 0, 232, 40}},
      {.kind = ControlKind::EditBox, .name = "编辑框1", .rect = {128, 0, 80, 32}},
      {.kind = ControlKind::EditBox, .name = "编辑框2", .rect = {240, 0, 80, 32}},
      {.kind = ControlKind::Label, .name = "标签2", .caption = "相邻数字递增值为:", .rect = {6, 40, 119, 40}},
      {.kind = ControlKind::EditBox, .name = "编辑框3", .rect = {128, 48, 80, 32}},
      {.kind = ControlKind::Button, .name = "按钮1", .caption = "确定", .rect = {240, 48, 80, 32}},
  };
  return w;
}

DigitDictation::DigitDictation(ui::Toolkit& toolkit, ui::Window& mainWindow, const SettingsFile& settings,
                               std::filesystem::path programFolder, CommandLibrary& library, PhraseList& phrases)
    : toolkit_(toolkit), window_(mainWindow), settings_(settings), programFolder_(std::move(programFolder)),
      library_(library), phrases_(phrases) {
  window_.get("专录数字选择框").on(ui::Event::Clicked, [this] { switchMode(); });
}

void DigitDictation::loadCommands() {
  ListBoxLines lines(window_.get<ui::ListBox>("列表框1"));
  std::string problem = loadPhraseList(library_, programFolder_, phrases_, lines);
  if (!problem.empty()) toolkit_.dialogs().messageBox(problem, ui::kIconStop, "温馨提示:");
}

void DigitDictation::switchMode() {
  auto& box = window_.get<ui::CheckBox>("专录数字选择框");
  auto& list = window_.get<ui::ListBox>("列表框1");
  ListBoxLines lines(list);
  unloadPhraseList(library_, phrases_, lines);
  if (!box.isChecked()) {
    loadCommands();
    return;
  }
  askForRange();
  auto numbers = dictationNumbers(settings_.readNumber(kSection, "起点"), settings_.readNumber(kSection, "终点"),
                                  settings_.readNumber(kSection, "递增"));
  if (auto* refusal = std::get_if<std::string>(&numbers)) {
    // Refused: the box is cleared again and the commands come back, as before the click.
    toolkit_.dialogs().messageBox(*refusal, ui::kIconInformation, "提示:");
    box.setChecked(false);
    loadCommands();
    return;
  }
  for (auto& number : std::get<std::vector<std::string>>(numbers)) {
    list.addItem(number);
    phrases_.append(std::move(number));
  }
}

void DigitDictation::askForRange() {
  auto range = toolkit_.createWindow(digitRangeWindowDesign());
  ui::Window& w = *range;
  auto& from = w.get<ui::EditBox>("编辑框1");
  auto& to = w.get<ui::EditBox>("编辑框2");
  auto& step = w.get<ui::EditBox>("编辑框3");
  w.on(ui::Event::Created, [&] {
    from.setText(settings_.readSetting(kSection, "起点"));
    to.setText(settings_.readSetting(kSection, "终点"));
    step.setText(settings_.readSetting(kSection, "递增"));
  });
  w.get("按钮1").on(ui::Event::Clicked, [&] {
    if (common::textToNumber(from.text()) - common::textToNumber(to.text()) > kTolerance) {
      std::string first = from.text();
      from.setText(to.text());
      to.setText(first);
    }
    settings_.writeSetting(kSection, "起点", from.text());
    settings_.writeSetting(kSection, "终点", to.text());
    settings_.writeSetting(kSection, "递增", step.text());
    w.close();
  });
  toolkit_.runModal(w);
}

} // namespace orvanta
