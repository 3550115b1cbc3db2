#pragma once

#include "platform/fake/fake_journal.h"
#include "platform/foreign_windows.h"

#include <utility>

namespace platform {

class FakeForeignWindows : public ForeignWindows, public JournalingFake {
public:
  ForeignWindow underPointer; // what windowUnderPointer() returns
  std::vector<std::pair<WindowHandle, std::string>> insertedTexts;
  std::vector<WindowHandle> pressedButtons;
  bool succeeds = true; // for handles other than 0

  ForeignWindow windowUnderPointer() override { return underPointer; }
  bool insertText(WindowHandle window, const std::string& text) override {
    note("foreignWindows.insertText " + std::to_string(window) + " " + text);
    insertedTexts.emplace_back(window, text);
    return succeeds && window != 0;
  }
  bool pressButton(WindowHandle window) override {
    note("foreignWindows.pressButton " + std::to_string(window));
    pressedButtons.push_back(window);
    return succeeds && window != 0;
  }
};

} // namespace platform
