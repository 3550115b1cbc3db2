// The contract's user on the in-memory back end: the fake toolkit's own user actions.

#include "tests/ui/contract/backend.h"
#include "ui/fake/fake_toolkit.h"

namespace contract {

namespace {

class FakeBackend : public Backend {
public:
  // Like the display the contract runs on, the fake's desktop has no tray.
  FakeBackend() { toolkit_->trayAvailable = false; }

  ui::Toolkit& toolkit() override { return *toolkit_; }
  void settle() override { toolkit_->runPending(); }

  void focus(ui::Window& window, std::string_view control) override { toolkit_->focus(window, control); }
  void pressKey(ui::Window& window, int virtualKey, bool control, bool alt) override {
    toolkit_->pressKey(window, {.key = virtualKey, .control = control, .alt = alt});
  }
  void pressCloseBox(ui::Window& window) override { toolkit_->pressCloseBox(window); }
  void chooseMenuItem(ui::MenuItem& item) override { item.choose(); }
  void answerNextMessageBox(std::function<void()> whileOpen) override {
    toolkit_->dialogs().onMessageBox = [this, whileOpen](const ui::FakeDialogs::MessageBox&) {
      toolkit_->dialogs().onMessageBox = nullptr;
      whileOpen();
    };
  }
  void spinTo(ui::Window& window, std::string_view spin, int value) override {
    window.get<ui::SpinBox>(spin).userChange(value);
  }
  void endProgram() override { toolkit_.reset(); }

  bool drawnAsCheckItem(ui::MenuItem& item) override { return item.isCheckable(); }
  bool showsCheckMark(ui::MenuItem& item) override { return item.isCheckable() && item.isChecked(); }
  bool opens(ui::MenuItem& menu) override { return menu.canOpen(); }
  std::vector<std::string> listLines(ui::Window& window, std::string_view list) override {
    return window.get<ui::ListBox>(list).items();
  }
  void click(ui::Window& window, std::string_view control) override { window.get(control).click(); }
  void doubleClick(ui::Window& window, std::string_view control) override {
    window.get(control).raise(ui::Event::DoubleClicked);
  }
  int textColour(ui::Window& window, std::string_view control) override { return window.get(control).textColour(); }
  SpinShown shownSpin(ui::Window& window, std::string_view spin) override {
    auto& box = window.get<ui::SpinBox>(spin);
    return {box.minimum(), box.maximum(), box.value()};
  }
  bool trayHostRunning() override { return toolkit_->trayAvailable; }

private:
  std::unique_ptr<ui::FakeToolkit> toolkit_ = std::make_unique<ui::FakeToolkit>();
};

} // namespace

std::unique_ptr<Backend> makeFakeBackend() { return std::make_unique<FakeBackend>(); }

} // namespace contract
