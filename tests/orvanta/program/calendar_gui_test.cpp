// The calendar window on the real toolkit: opened from the main window's menu on 29 February
// 2024, it paints that month with the day selected.

#include "tests/orvanta/program/main_window_gui_fixture.h"

#include "ui/wx/canvas.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

using namespace gui_test;
using MainWindowGui = testing_support::MainWindowGui;

namespace {

wxFrame* frameTitled(const wxString& title) {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxFrame*>(window); frame && frame->IsShown() && frame->GetTitle() == title) return frame;
  return nullptr;
}

// The canvas of a picture box: a canvas inside the canvas of the window's client area.
ui::wx::Canvas* pictureCanvas(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) {
    auto* canvas = dynamic_cast<ui::wx::Canvas*>(child);
    if (canvas && dynamic_cast<ui::wx::Canvas*>(window)) return canvas;
    if (auto* inner = pictureCanvas(child)) return inner;
  }
  return nullptr;
}

wxColour pixel(const wxImage& image, int x, int y) { return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)}; }

} // namespace

TEST_F(MainWindowGui, TheCalendarPaintsTodaysMonthWithTodaySelected) {
  fakes.clock.time = 1709208000; // 29 February 2024, noon in Greenwich
  window().menuItem("万年双历").choose();
  ASSERT_TRUE(settleUntil([] { return frameTitled(wx("万年历")) != nullptr; }));
  ui::wx::Canvas* canvas = pictureCanvas(frameTitled(wx("万年历")));
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetClientSize(), wxSize(365, 262));

  wxBitmap bitmap(canvas->GetClientSize());
  {
    wxMemoryDC dc(bitmap);
    canvas->render(dc);
  }
  const wxImage image = bitmap.ConvertToImage();
  EXPECT_EQ(pixel(image, 100, 3), wxColour(178, 34, 34)) << "the header band";
  // 29 February 2024 is the Thursday of the fifth week: its cell is filled as selected, the
  // day before is not.
  EXPECT_EQ(pixel(image, 4 * 52 + 6, 46 + 4 * 32 + 6), wxColour(51, 122, 204));
  EXPECT_EQ(pixel(image, 3 * 52 + 6, 46 + 4 * 32 + 6), wxColour(255, 255, 255));
}
