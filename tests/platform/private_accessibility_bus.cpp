// Every accessibility test process gets an accessibility bus of its own: a D-Bus daemon with
// the accessibility configuration, its address in AT_SPI_BUS_ADDRESS before anything asks for
// it, so that this process, the programs it starts and the registry the daemon starts on demand
// meet there and never on the desktop's bus. Without the daemon or its configuration the
// variable is left unset and the accessibility tests skip.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kConfiguration = "/usr/share/defaults/at-spi2/accessibility.conf";

class PrivateAccessibilityBus : public ::testing::Environment {
public:
  void SetUp() override {
    ::unsetenv("AT_SPI_BUS_ADDRESS");
    if (!std::filesystem::exists(kConfiguration)) return;
    char folder[] = "/tmp/orvanta-a11y-XXXXXX";
    if (!::mkdtemp(folder)) return;
    folder_ = folder;
    std::string address = "unix:path=" + folder_ + "/bus";
    // Set first: the registry the daemon starts inherits the daemon's environment.
    ::setenv("AT_SPI_BUS_ADDRESS", address.c_str(), 1);

    int pipe[2];
    if (::pipe(pipe) != 0) return TearDown();
    daemon_ = ::fork();
    if (daemon_ == 0) {
      // A group of its own: the registry it starts stays in it and ends with it (the registry
      // outlives a bus that goes away).
      ::setpgid(0, 0);
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::dup2(pipe[1], 3);
      ::close_range(4, ~0U, 0);
      int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      std::string configuration = std::string("--config-file=") + kConfiguration;
      std::string listen = "--address=" + address;
      ::execlp("dbus-daemon", "dbus-daemon", configuration.c_str(), listen.c_str(), "--nofork", "--print-address=3",
               nullptr);
      ::_exit(127);
    }
    if (daemon_ > 0) ::setpgid(daemon_, daemon_); // whichever of the two runs first
    ::close(pipe[1]);
    // The daemon prints its address once it accepts connections; EOF when it failed.
    std::string printed;
    pollfd ready{pipe[0], POLLIN, 0};
    char c = 0;
    while (daemon_ > 0 && ::poll(&ready, 1, 20000) == 1 && ::read(pipe[0], &c, 1) == 1 && c != '\n') printed += c;
    ::close(pipe[0]);
    if (printed.empty()) TearDown();
  }

  void TearDown() override {
    ::unsetenv("AT_SPI_BUS_ADDRESS");
    if (daemon_ > 0) {
      ::kill(-daemon_, SIGTERM);
      while (::waitpid(daemon_, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    daemon_ = -1;
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    folder_.clear();
  }

private:
  std::string folder_;
  pid_t daemon_ = -1;
};

[[maybe_unused]] ::testing::Environment* const kPrivateAccessibilityBus =
    ::testing::AddGlobalTestEnvironment(new PrivateAccessibilityBus);

} // namespace
