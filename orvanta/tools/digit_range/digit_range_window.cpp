/*
 * Runs the dictation range dialog from start to finish inside open(). Created loads the three
 * stored texts, and the button orders the two ends, stores all three and closes; closing in
 * another way stores nothing.
 */
#include "orvanta/tools/digit_range/digit_range_window.h"

#include "common/lenient_number.h"
#include "orvanta/commands/digit_dictation.h"
#include "orvanta/tools/digit_range/digit_range_window_design.h"

namespace orvanta {

void DigitRangeWindow::open() {
  auto range = toolkit_.createWindow(digitRangeWindowDesign());
  ui::Window& w = *range;
  auto& from = w.get<ui::EditBox>("编辑框1");
  auto& to = w.get<ui::EditBox>("编辑框2");
  auto& step = w.get<ui::EditBox>("编辑框3");
  // Capturing locals by reference works because runModal keeps open() on the stack while the
  // window is used.
  w.on(ui::Event::Created, [&] {
    from.setText(settings_.readText(settings::kDigitRangeStart));
    to.setText(settings_.readText(settings::kDigitRangeEnd));
    step.setText(settings_.readText(settings::kDigitRangeStep));
  });
  w.get("按钮1").on(ui::Event::Clicked, [&] {
    // The ends are compared as numbers but swapped as typed text: 20 and 5 differ by 15 and trade
    // places if that exceeds kRangeTolerance.
    if (common::textToNumber(from.text()) - common::textToNumber(to.text()) > kRangeTolerance) {
      std::string first = from.text();
      from.setText(to.text());
      to.setText(first);
    }
    settings_.writeText(settings::kDigitRangeStart, from.text());
    settings_.writeText(settings::kDigitRangeEnd, to.text());
    settings_.writeText(settings::kDigitRangeStep, step.text());
    w.close();
  });
  toolkit_.runModal(w);
}

} // namespace orvanta
