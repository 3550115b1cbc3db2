/*
 * Serves loopback connections one at a time on a background thread: each gets one small HTML page
 * and is closed, or is held open unanswered. Opening the listener starts the thread, which polls
 * in short waits so that it notices a stop even when nobody connects. stop() joins the thread
 * before it touches the held connections or the listener, so these need no lock; the recorded
 * paths do, because a test may read them while the thread appends.
 */
#include "tests/support/local_web_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

LocalWebServer::LocalWebServer() { listen(); }

LocalWebServer::~LocalWebServer() { stop(); }

void LocalWebServer::listen() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 on the first call lets the kernel pick a free port. The number read back below is kept,
  // so a restart binds the same one.
  address.sin_port = htons(static_cast<uint16_t>(port_));
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
    throw std::runtime_error("the test web server cannot listen");
  socklen_t length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  stopping_ = false;
  thread_ = std::thread([this] { serve(); });
}

void LocalWebServer::stop() {
  // A second call, as from the destructor after an explicit stop, ends here instead of joining a
  // thread that is gone.
  if (listener_ < 0) return;
  stopping_ = true;
  thread_.join();
  for (int connection : unanswered_) close(connection);
  unanswered_.clear();
  close(listener_);
  listener_ = -1;
}

void LocalWebServer::restart() {
  stop();
  listen();
}

std::vector<std::string> LocalWebServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LocalWebServer::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, 50) <= 0) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    if (silent_) {
      // Closing the connection would tell the client at once that no answer comes; held open, it
      // keeps the client waiting.
      unanswered_.push_back(connection);
      continue;
    }
    answer(connection);
    close(connection);
  }
}

void LocalWebServer::answer(int connection) {
  std::string request;
  char buffer[4096];
  // A request may arrive in pieces, so reading goes on to the blank line after the headers. A
  // client that closes early or sends nothing for 2 seconds is neither recorded nor answered.
  while (request.find("\r\n\r\n") == std::string::npos) {
    pollfd readable{connection, POLLIN, 0};
    if (poll(&readable, 1, 2000) <= 0) return;
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<size_t>(got));
  }
  // For "GET /a?b=1 HTTP/1.1" the path starts at 4 and ends before the second space: "/a?b=1".
  const size_t pathStart = request.find(' ') + 1;
  const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
  {
    // Recorded before the answer goes out, so a client that has its page finds its path in
    // requests().
    std::lock_guard lock(mutex_);
    requests_.push_back(path);
  }
  const std::string body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + path +
                           "</title></head><body style=\"background:#FFF8E0;font:14px sans-serif\">"
                           "<p>测试服务的页面 " + path + "</p><p><a href=\"/next.html\">下一页</a></p></body></html>";
  const std::string response = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with
  // SIGPIPE.
  send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

} // namespace testing_support
