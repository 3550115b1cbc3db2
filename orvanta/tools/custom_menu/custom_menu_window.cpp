/*
 * Keeps one non-modal window for the custom menu's captions and paths. open() raises the window or
 * builds a new one once the last is closing; Created fills the boxes from the settings, and
 * Destroying writes them back. Row and setting are paired by number: entry n uses
 * kCustomMenuRows[n - 1].
 */
#include "orvanta/tools/custom_menu/custom_menu_window.h"

#include "orvanta/tools/custom_menu/custom_menu_window_design.h"

#include <filesystem>

namespace orvanta {

void CustomMenuWindow::open() {
  if (!window_ || window_->isClosing()) window_ = build();
  window_->bringToFront();
}

std::unique_ptr<ui::Window> CustomMenuWindow::build() {
  auto window = toolkit_.createWindow(customMenuWindowDesign());
  ui::Window& w = *window;
  w.on(ui::Event::Created, [this, &w] {
    for (int n = 1; n <= settings::kCustomMenuEntries; ++n) {
      const CustomMenuRow& row = kCustomMenuRows[static_cast<size_t>(n - 1)];
      w.get<ui::EditBox>(row.nameBox).setText(settings_.read(settings::customMenuCaption(n)));
      w.get<ui::EditBox>(row.pathBox).setText(settings_.read(settings::customMenuPath(n)));
    }
  });
  for (const CustomMenuRow& row : kCustomMenuRows) {
    // The handler keeps a reference to the box, so the box must live as long as the button beside
    // it.
    auto& pathBox = w.get<ui::EditBox>(row.pathBox);
    w.get(row.button).on(ui::Event::Clicked, [this, &pathBox] { choosePath(pathBox); });
  }
  w.on(ui::Event::Destroying, [this, &w] { save(w); });
  return window;
}

void CustomMenuWindow::choosePath(ui::EditBox& pathBox) {
  std::filesystem::path current = pathBox.text();
  // An absolute path opens the dialog in its own folder; an empty or relative one passes no
  // folder.
  std::string folder = current.is_absolute() ? current.parent_path().string() : std::string();
  if (auto chosen = toolkit_.dialogs().openFile("", "", folder)) pathBox.setText(*chosen);
}

void CustomMenuWindow::save(const ui::Window& w) {
  bool saved = true;
  for (int n = 1; n <= settings::kCustomMenuEntries; ++n) {
    const CustomMenuRow& row = kCustomMenuRows[static_cast<size_t>(n - 1)];
    // &= still runs the write after an earlier failure, so one bad entry does not cost the others.
    saved &= settings_.write(settings::customMenuCaption(n), w.get<ui::EditBox>(row.nameBox).text());
    saved &= settings_.write(settings::customMenuPath(n), w.get<ui::EditBox>(row.pathBox).text());
  }
  // Told once the window is gone; at the program's end there is no one left to tell.
  if (!saved)
    toolkit_.post([this, problem = settings_.problem()] {
      toolkit_.dialogs().messageBox("自定义菜单没有保存：参数.ini 无法写入。" + (problem.empty() ? "" : "\n" + problem),
                                    ui::kIconStop, "温馨提示:");
    });
}

} // namespace orvanta
