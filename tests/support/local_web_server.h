#pragma once
// A web server on 127.0.0.1 that stands in for the outside services in tests: every path answers
// with a small page that names it and links to "/next.html". Stopped, its port refuses
// connections, as a service out of reach does; started again, it serves on the same port. Told
// to, it takes requests and never answers, as an overloaded service does.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalWebServer {
public:
  LocalWebServer();  // serving at once, on a free port
  ~LocalWebServer(); // stops
  LocalWebServer(const LocalWebServer&) = delete;
  LocalWebServer& operator=(const LocalWebServer&) = delete;

  // "127.0.0.1:port"
  std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }
  void stop();
  void restart();
  void stopAnswering() { silent_ = true; }
  // The paths asked for so far (with their queries), in order.
  std::vector<std::string> requests() const;

private:
  void listen();
  void serve();
  void answer(int connection);

  int port_ = 0;
  int listener_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> silent_{false};
  std::vector<int> unanswered_; // connections held open
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};

} // namespace testing_support
