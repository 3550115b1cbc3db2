#pragma once

#include "platform/fake/fake_journal.h"
#include "platform/screen.h"

namespace platform {

// Snapshots are recorded, not written; a test that needs the file creates it from
// `snapshots`.
class FakeScreen : public Screen, public JournalingFake {
public:
  ScreenSize screenSize{1280, 800};
  std::optional<common::RgbImage> picture; // what capture() returns
  std::vector<std::filesystem::path> snapshots;
  int locks = 0;
  int switchOffs = 0;
  bool succeeds = true;

  ScreenSize size() override { return screenSize; }
  std::optional<common::RgbImage> capture() override { return picture; }
  bool saveSnapshot(const std::filesystem::path& file) override {
    note("screen.saveSnapshot " + file.string());
    snapshots.push_back(file);
    return succeeds;
  }
  // The picture's size, as a test can read it back.
  std::string encodeJpeg(const common::RgbImage& image) override {
    if (!succeeds || image.width <= 0) return {};
    return "JPEG " + std::to_string(image.width) + "x" + std::to_string(image.height);
  }
  bool lock() override {
    note("screen.lock");
    ++locks;
    return succeeds;
  }
  bool switchOff() override {
    note("screen.switchOff");
    ++switchOffs;
    return succeeds;
  }
};

} // namespace platform
