#pragma once
// The hosts of the outside services the program links to and shows. Paths and queries belong to
// the windows that use them.

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::hosts {

// The package pages of the Debian release the program is built for: kDebianPackages + "/" + name.
inline constexpr std::string_view kDebianPackages = "https://packages.debian.org/bookworm";

} // namespace orvanta::hosts

namespace orvanta {

// The services the information windows show, as "host" or "host:port".
struct WebHosts {
  std::string weather = "www.weather.com.cn";     // 中国天气网
  std::string dictionary = "dict.youdao.com";     // 有道词典
  std::string translation = "dict.cn";            // 海词词典
  std::string history = "www.todayonhistory.com"; // 历史上的今天
  std::string news = "news.sina.com.cn";          // 新浪新闻
};

// Every service on one server of this computer, "127.0.0.1:port" or "localhost:port", for tests
// that stand in for the services. Any other text gives nothing: the program's pages can be
// turned to this computer, never to another host.
std::optional<WebHosts> localWebHosts(std::string_view hostAndPort);

} // namespace orvanta
