#pragma once

#include "platform/linux/logind.h"
#include "platform/screen.h"

namespace platform {

// Pictures of the X root window through GDK (set up on first use when the program has not
// done so); locking through systemd-logind; the display switched off through X DPMS.
class LinuxScreen : public Screen {
public:
  explicit LinuxScreen(Logind logind = Logind()) : logind_(std::move(logind)) {}

  ScreenSize size() override;
  std::optional<common::RgbImage> capture() override;
  bool saveSnapshot(const std::filesystem::path& file) override;
  std::string encodeJpeg(const common::RgbImage& picture) override;
  bool lock() override;
  bool switchOff() override;

private:
  Logind logind_;
};

} // namespace platform
