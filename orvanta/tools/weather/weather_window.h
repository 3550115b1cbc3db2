#pragma once
// The weather strip: a frameless line on the desktop with the forecast page of one city and,
// while it is the active window, the city list beside it. It opens at the city and place it had
// when it last closed, and closes at a double click on its "×".

#include "orvanta/tools/info/web_hosts.h"
#include "orvanta/tools/weather/city_list.h"
#include "orvanta/voice/tool_window.h"
#include "platform/network.h"
#include "ui/toolkit.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {

class WeatherWindow : public ToolWindow {
public:
  WeatherWindow(ui::Toolkit& toolkit, platform::Network& network, const std::filesystem::path& programFolder,
                const WebHosts& hosts)
      : toolkit_(toolkit), network_(network), file_(programFolder), host_(hosts.weather) {}

  // Opens it whether or not the computer is online (the voice command).
  void open() override;
  // The menu item: opens it only when the computer has a way to the Internet, else says so.
  void openWhenOnline();

  std::string forecastAddress(int code) const;

private:
  std::unique_ptr<ui::Window> build();
  void start(ui::Window& w);
  void showCityList(ui::Window& w, bool shown);
  void store(const ui::Window& w);

  ui::Toolkit& toolkit_;
  platform::Network& network_;
  CityFile file_;
  std::string host_;
  std::unique_ptr<ui::Window> window_;
};

} // namespace orvanta
