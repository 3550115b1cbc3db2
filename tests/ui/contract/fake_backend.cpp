// The contract's user on the in-memory back end: the fake toolkit's own user actions.

#include "tests/ui/contract/backend.h"
#include "ui/fake/fake_toolkit.h"

#include <sstream>

namespace contract {

namespace {

// Plays the user and the screen for the contract's cases by calling straight into one in-memory
// toolkit that it owns. Key presses and clicks go to the toolkit or to the window's own objects,
// and questions about what is shown are answered from the state of those same objects. The answers
// to a message box and to a pop-up menu are set up in advance, so those calls come before the code
// that opens the box or menu. endProgram destroys the toolkit, after which a member that reaches
// through it must not be called.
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
  // The caption is looked up when the menu pops up, not when this is called, so it is matched
  // against the items of that moment.
  void chooseInNextPopUp(const std::string& caption) override {
    toolkit_->onPopUp = [this, caption](ui::MenuItem& menu) {
      toolkit_->onPopUp = nullptr;
      return menu.find(caption);
    };
  }
  void makeUnreachable(const std::string& address) override { toolkit_->unreachableAddresses.insert(address); }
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
  std::vector<int> columnWidths(ui::Window& window, std::string_view report) override {
    return window.get<ui::ReportList>(report).columnWidths();
  }
  int textColour(ui::Window& window, std::string_view control) override { return window.get(control).textColour(); }
  int fontPixelHeight(ui::Window& window, std::string_view control) override {
    return window.get(control).textStyle().pixelHeight;
  }
  SpinShown shownSpin(ui::Window& window, std::string_view spin) override {
    auto& box = window.get<ui::SpinBox>(spin);
    return {box.minimum(), box.maximum(), box.value()};
  }
  bool trayHostRunning() override { return toolkit_->trayAvailable; }
  std::string selectedText(ui::Window& window, std::string_view edit) override {
    auto& box = window.get<ui::EditBox>(edit);
    return box.text().substr(box.selectionStart(), box.selectionEnd() - box.selectionStart());
  }
  // The fake's screen reads the pictures of the contract's shapes: binary PPM.
  bool outlineContains(ui::Window& window, int x, int y) override {
    // Without a shape the whole rectangle is the window's. Points count from its own top left
    // corner, so the position in rect() plays no part, and with a width of 80 the last column
    // inside is 79.
    if (window.shape().empty()) return x >= 0 && y >= 0 && x < window.rect().width && y < window.rect().height;
    std::istringstream picture(window.shape());
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    picture >> magic >> width >> height >> maximum;
    // Extraction stops right behind the digits of the maximum. The one white space that ends a PPM
    // header is still unread, and leaving it there would shift each pixel by a byte.
    picture.get();
    if (magic != "P6" || x < 0 || y < 0 || x >= width || y >= height) return false;
    // Three bytes a pixel, rows from the top without padding: at a width of 80, the pixel (50, 20)
    // starts 3 * (20 * 80 + 50) = 4950 bytes behind the header.
    picture.seekg(static_cast<std::streamoff>(picture.tellg()) + 3 * (static_cast<std::streamoff>(y) * width + x));
    // Braces guarantee that the reads run left to right, so the order is red, green, blue.
    int rgb[3] = {picture.get(), picture.get(), picture.get()};
    // Red is the low byte of a key colour: the bytes 20 40 C0 compare as 0xC04020.
    return (rgb[2] << 16 | rgb[1] << 8 | rgb[0]) != window.shapeKey();
  }
  ui::PointerShape shownPointer(ui::Window& window) override { return window.pointer().shape; }
  bool holdsMouseCapture(ui::Window& window) override { return window.hasMouseCapture(); }
  void takeMouseCaptureAway(ui::Window& window) override { window.mouseCaptureLost(); }
  ui::Rect shownRect(ui::Window& window) override { return window.rect(); }
  bool listedInTaskBar(ui::Window& window) override { return !window.design().fullScreen; }
  bool inFrontOf(ui::Window& window, ui::Window& other) override { return toolkit_->isInFront(window, other); }
  bool keptInFrontOf(ui::Window& window, ui::Window& owner) override {
    return toolkit_->modalOwner(window.design().name) == &owner;
  }

private:
  std::unique_ptr<ui::FakeToolkit> toolkit_ = std::make_unique<ui::FakeToolkit>();
};

} // namespace

std::unique_ptr<Backend> makeFakeBackend() { return std::make_unique<FakeBackend>(); }

} // namespace contract
