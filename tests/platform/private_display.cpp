// Every display test process gets an X server of its own (Xvfb, 1280x800, 24-bit), so that the
// windows, pointer moves, key presses and clipboard of parallel tests never meet. The server
// is started before the first test and stopped after the last; without Xvfb, DISPLAY is left
// unset and the display tests skip.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class PrivateDisplay : public ::testing::Environment {
public:
  void SetUp() override {
    ::unsetenv("DISPLAY");
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    server_ = ::fork();
    if (server_ == 0) {
      // Ends with this process even if it crashes, and holds none of its descriptors (CTest
      // waits for its output pipe to close).
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::dup2(pipe[1], 3);
      ::close_range(4, ~0U, 0);
      int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp",
               "-noreset", nullptr);
      ::_exit(127);
    }
    ::close(pipe[1]);
    if (server_ < 0) {
      ::close(pipe[0]);
      return;
    }
    // The server writes its display number once it accepts clients; EOF when it failed.
    std::string number;
    pollfd ready{pipe[0], POLLIN, 0};
    char c = 0;
    while (::poll(&ready, 1, 20000) == 1 && ::read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipe[0]);
    if (number.empty()) {
      TearDown();
      return;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
  }

  void TearDown() override {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    while (::waitpid(server_, nullptr, 0) < 0 && errno == EINTR) {
    }
    server_ = -1;
  }

private:
  pid_t server_ = -1;
};

[[maybe_unused]] ::testing::Environment* const kPrivateDisplay =
    ::testing::AddGlobalTestEnvironment(new PrivateDisplay);

} // namespace
