/*
 * Accepts a loopback address with a port and returns it as the host of each service, or nothing
 * for other text.
 */
#include "orvanta/tools/info/web_hosts.h"

#include <algorithm>
#include <string>

namespace orvanta {

std::optional<WebHosts> localWebHosts(std::string_view hostAndPort) {
  for (std::string_view host : {"127.0.0.1:", "localhost:"}) {
    // The colon belongs to the prefix, so a longer host name that merely starts alike fails.
    if (!hostAndPort.starts_with(host)) continue;
    std::string_view port = hostAndPort.substr(host.size());
    // Five digits at most keep stoi from overflowing; 8080 passes, while 0 and 65536 fail the
    // range test below.
    const bool digits = !port.empty() && port.size() <= 5 &&
                        std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(std::string(port)) < 1 || std::stoi(std::string(port)) > 65535) return std::nullopt;
    const std::string local(hostAndPort);
    return WebHosts{local, local, local, local, local};
  }
  return std::nullopt;
}

} // namespace orvanta
