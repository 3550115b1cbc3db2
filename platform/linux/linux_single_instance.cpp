#include "platform/linux/linux_single_instance.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// The user's runtime folder names the user's session; without one the user id stands for it.
std::string sessionScope() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && runtime[0] == '/' ? std::string(runtime) : "/" + std::to_string(::getuid());
}

sockaddr_un abstractAddress(const std::string& name, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = "orvanta" + sessionScope() + "/" + name;
  path.resize(std::min(path.size(), sizeof(address.sun_path) - 1));
  std::memcpy(address.sun_path + 1, path.data(), path.size()); // sun_path[0] = 0: abstract
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
  return address;
}

} // namespace

bool LinuxSingleInstance::claim(const std::string& name, std::function<void()> laterStart) {
  socklen_t length = 0;
  sockaddr_un address = abstractAddress(name, length);
  // A copy starting at the same moment may hold the name but not listen yet, or be ending and
  // about to free it: ask again a little later. Should neither ever happen, run anyway.
  constexpr int kAttempts = 100;
  constexpr auto kPause = std::chrono::milliseconds(10);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true; // no sockets at all: run rather than refuse to
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0) {
      if (::listen(fd, 4) != 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
        ::close(fd);
        return true;
      }
      socket_ = fd;
      listener_ = std::thread([this, laterStart = std::move(laterStart)] { listen(laterStart); });
      return true;
    }
    ::close(fd);
    // Held by a running copy: tell it.
    int other = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (other < 0) return true;
    bool told = ::connect(other, reinterpret_cast<sockaddr*>(&address), length) == 0;
    ::close(other);
    if (told) return false;
    std::this_thread::sleep_for(kPause);
  }
  return true;
}

void LinuxSingleInstance::listen(std::function<void()> laterStart) {
  pollfd watched[2] = {{socket_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
  while (::poll(watched, 2, -1) >= 0 || errno == EINTR) {
    if (watched[1].revents) return;
    if (!(watched[0].revents & POLLIN)) continue;
    int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    ::close(connection);
    laterStart();
  }
}

LinuxSingleInstance::~LinuxSingleInstance() {
  if (listener_.joinable()) {
    char stop = 1;
    [[maybe_unused]] ssize_t written = ::write(stopPipe_[1], &stop, 1);
    listener_.join();
  }
  for (int fd : {socket_, stopPipe_[0], stopPipe_[1]})
    if (fd >= 0) ::close(fd);
}

std::unique_ptr<SingleInstance> createSingleInstance() { return std::make_unique<LinuxSingleInstance>(); }

} // namespace platform
