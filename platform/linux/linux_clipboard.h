#pragma once

#include "platform/clipboard.h"

#include <memory>

namespace platform {

// The X CLIPBOARD selection on $DISPLAY. Setting it makes this object the selection's owner: a
// thread of its own answers other programs' requests (text as UTF8_STRING, STRING and
// text/plain, pictures as image/png; large data in INCR steps) until another program takes
// the clipboard or this object is destroyed. Reading answers from memory what this object or
// this program's own toolkit (text copied from one of its edit boxes) holds, and otherwise
// asks the owner over the X server, giving up after a second without an answer. Read on the
// user-interface thread. Without a display every call fails.
class LinuxClipboard : public Clipboard {
public:
  LinuxClipboard();
  ~LinuxClipboard() override;
  LinuxClipboard(const LinuxClipboard&) = delete;
  LinuxClipboard& operator=(const LinuxClipboard&) = delete;

  bool setText(const std::string& utf8) override;
  bool setImage(const common::RgbImage& image) override;
  std::string text() override;
  std::optional<common::RgbImage> image() override;

private:
  class Owner;
  class Reader;
  std::unique_ptr<Owner> owner_;
  std::unique_ptr<Reader> reader_;
};

} // namespace platform
