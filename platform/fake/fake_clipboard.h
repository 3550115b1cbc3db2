#pragma once

#include "platform/clipboard.h"
#include "platform/fake/fake_journal.h"

namespace platform {

// Holds either a text or a picture, as the real clipboard does.
class FakeClipboard : public Clipboard, public JournalingFake {
public:
  std::string heldText;
  std::optional<common::RgbImage> heldImage;
  int setCount = 0;
  bool succeeds = true;

  bool setText(const std::string& utf8) override {
    note("clipboard.setText " + utf8);
    ++setCount;
    if (!succeeds) return false;
    heldText = utf8;
    heldImage.reset();
    return true;
  }
  bool setImage(const common::RgbImage& image) override {
    note("clipboard.setImage " + std::to_string(image.width) + "x" + std::to_string(image.height));
    ++setCount;
    if (!succeeds) return false;
    heldText.clear();
    heldImage = image;
    return true;
  }
  std::string text() override { return heldText; }
  std::optional<common::RgbImage> image() override { return heldImage; }
};

} // namespace platform
