#pragma once
// Opening files, folders and web addresses, and starting programs.

#include <string>
#include <vector>

namespace platform {

class Shell {
public:
  virtual ~Shell() = default;

  // Opens a file, folder or web address with the desktop's default action; an executable file
  // is started instead. A bare name is a program on PATH; a relative path and a leading "~"
  // start at the home folder. Returns at once: false when
  // the target is empty, names no existing file or program, or nothing could be started.
  virtual bool open(const std::string& target) = 0;

  // Starts argv[0] (looked up on PATH when it has no slash, from the home folder when it is a
  // relative path) with exactly these arguments and does not wait for it. False when it could
  // not be started.
  virtual bool run(const std::vector<std::string>& argv) = 0;

  // Shows the program's help page help/<name>.htm in the browser.
  virtual bool openHelpPage(const std::string& name) = 0;
};

} // namespace platform
