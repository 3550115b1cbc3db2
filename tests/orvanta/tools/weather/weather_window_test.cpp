// The weather strip on fakes: its city list from "天气预报城市.ini", the forecast page of the
// chosen city, the city list shown only while the strip is active, and the city and place
// stored on close, also when the file holds nonsense.

#include "common/gbk.h"
#include "common/ini_file.h"
#include "orvanta/tools/info/web_hosts.h"
#include "orvanta/tools/weather/city_list.h"
#include "orvanta/tools/weather/weather_window_design.h"
#include "tests/orvanta/voice_fixture.h"

#include <fstream>

namespace {

const std::string kCities = "[城市代码]\r\n3=北京\r\n10=上海\r\n2500=广州\r\n2501=远方\r\n0005=零五\r\nabc=字母\r\n7=\r\n";

std::string forecast(int code) {
  return "http://" + orvanta::WebHosts{}.weather + "/small_page/chengshi_" + std::to_string(code) +
         ".html?c0=red&c1=D96C00&bg=F4FFF4&w=500&h=20&text=yes";
}

class WeatherTest : public testing_support::VoiceTest {
protected:
  void writeFile(const std::string& text) {
    std::ofstream(folder / "天气预报城市.ini", std::ios::binary) << common::utf8ToGbk(text);
  }
  std::string stored(const char* key) { return common::IniFile(folder / "天气预报城市.ini").read("当前城市", key); }
  ui::Window* weather() { return toolkit.findWindow("weather window"); }
  // Opens it as the voice command does, and lets its page load.
  ui::Window& open() {
    program->execution().runBuiltIn(22);
    toolkit.runPending();
    if (!weather()) throw std::runtime_error("no weather window");
    return *weather();
  }
  static ui::ComboBox& cities(ui::Window& w) { return w.get<ui::ComboBox>("组合框1"); }
  static ui::HtmlBrowser& page(ui::Window& w) { return w.get<ui::HtmlBrowser>("超文本浏览框1"); }
  void closeByItsMark(ui::Window& w) {
    w.get("标签1").raise(ui::Event::DoubleClicked);
    ASSERT_EQ(weather(), nullptr);
  }
};

} // namespace

TEST(WeatherWindowDesign, AFramelessStripCutToItsControls) {
  ui::Window w(orvanta::weatherWindowDesign());
  EXPECT_EQ(w.caption(), "天气预报");
  EXPECT_EQ(w.rect(), (ui::Rect{50, 50, 640, 48}));
  EXPECT_EQ(w.design().border, ui::Border::None);
  EXPECT_EQ(w.get("标签1").caption(), "×");
  EXPECT_EQ(w.get("标签1").rect(), (ui::Rect{512, 0, 25, 25}));
  EXPECT_FALSE(w.get("组合框1").isVisible());

  // The picture: the key colour (bytes R, G, B = 177, 213, 244) wherever no control is.
  for (bool withList : {false, true}) {
    const std::string shape = orvanta::weatherWindowShape(withList);
    const size_t pixels = shape.size() - 3 * 640 * 48;
    ASSERT_EQ(shape.substr(0, pixels), "P6\n640 48\n255\n");
    auto isKey = [&](int x, int y) { return shape.compare(pixels + 3 * static_cast<size_t>(y * 640 + x), 3, "\xB1\xD5\xF4") == 0; };
    EXPECT_FALSE(isKey(0, 0));
    EXPECT_FALSE(isKey(535, 24)) << "the page";
    EXPECT_TRUE(isKey(0, 25)) << "below the page";
    EXPECT_EQ(isKey(600, 10), !withList) << "the city list";
    EXPECT_TRUE(isKey(639, 47));
  }
}

TEST(CityFile, ListsTheNamedCitiesOfCodes1To2500InCodeOrder) {
  testing_support::TempFolder folder;
  std::ofstream(folder / "天气预报城市.ini", std::ios::binary) << common::utf8ToGbk(kCities);
  orvanta::CityFile file(folder.path());
  EXPECT_EQ(file.cities(), (std::vector<orvanta::City>{{3, "北京"}, {10, "上海"}, {2500, "广州"}}));
  EXPECT_EQ(orvanta::cityLine(2, {10, "上海"}), "2.上海");
}

TEST(CityFile, TheShippedListHoldsTheCitiesInGbk) {
  orvanta::CityFile file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources");
  const auto cities = file.cities();
  ASSERT_GE(cities.size(), 100u);
  EXPECT_EQ(cities.front(), (orvanta::City{1, "北京"}));
  for (const char* city : {"上海", "广州", "成都", "乌鲁木齐", "拉萨", "香港"})
    EXPECT_TRUE(std::any_of(cities.begin(), cities.end(), [&](const orvanta::City& c) { return c.name == city; })) << city;
  EXPECT_EQ(file.last().code, "") << "no city chosen yet";
}

TEST_F(WeatherTest, TheMenuItemOpensItOnlyOnlineTheVoiceCommandAlways) {
  writeFile(kCities);
  start();
  fakes.network.connected = false;
  window().menuItem("天气预报").choose();
  EXPECT_EQ(weather(), nullptr);
  ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(toolkit.dialogs().messageBoxes[0].text, "你的电脑没有与互联网正常连接，所以不能获取天气预报数据！");
  EXPECT_EQ(toolkit.dialogs().messageBoxes[0].title, "温馨提示：");
  EXPECT_EQ(toolkit.dialogs().messageBoxes[0].flags, ui::kOk);

  ui::Window& w = open();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  closeByItsMark(w);

  fakes.network.connected = true;
  window().menuItem("天气预报").choose();
  ASSERT_NE(weather(), nullptr);
  window().menuItem("天气预报").choose();
  int copies = 0;
  for (ui::Window* each : toolkit.windows()) copies += each == weather();
  EXPECT_EQ(copies, 1);
}

TEST_F(WeatherTest, ListsTheCitiesShowsTheChosenOnesForecastAndTheListOnlyWhileActive) {
  writeFile(kCities);
  start();
  ui::Window& w = open();
  EXPECT_EQ(cities(w).items(), (std::vector<std::string>{"1.北京", "2.上海", "3.广州"}));
  EXPECT_EQ(cities(w).itemData(2), 2500);
  EXPECT_EQ(cities(w).selection(), 0) << "nothing stored yet: the first city";
  EXPECT_EQ(page(w).address(), forecast(3));
  EXPECT_EQ(w.shapeKey(), orvanta::kWeatherKeyColour);

  w.raise(ui::Event::Activated);
  EXPECT_TRUE(cities(w).isVisible());
  EXPECT_EQ(w.shape(), orvanta::weatherWindowShape(true));
  cities(w).select(2);
  cities(w).raise(ui::Event::Changed);
  toolkit.runPending();
  EXPECT_EQ(page(w).address(), forecast(2500));
  w.raise(ui::Event::Deactivated);
  EXPECT_FALSE(cities(w).isVisible());
  EXPECT_EQ(w.shape(), orvanta::weatherWindowShape(false));
}

TEST_F(WeatherTest, ClosingStoresTheCityAndPlaceItOpensWithNextTime) {
  writeFile(kCities);
  start();
  ui::Window& w = open();
  cities(w).select(1);
  cities(w).raise(ui::Event::Changed);
  w.move(300, 700);
  closeByItsMark(w);
  EXPECT_EQ(stored("选中项"), "1");
  EXPECT_EQ(stored("代码"), "10");
  EXPECT_EQ(stored("左边"), "300");
  EXPECT_EQ(stored("顶边"), "700");

  ui::Window& again = open();
  EXPECT_EQ(cities(again).selection(), 1);
  EXPECT_EQ(page(again).address(), forecast(10));
  EXPECT_EQ(again.rect(), (ui::Rect{300, 700, 640, 48}));
}

TEST_F(WeatherTest, ClosingWithNoCitySelectedKeepsTheStoredCity) {
  writeFile(kCities + "[当前城市]\r\n选中项=2\r\n代码=2500\r\n左边=10\r\n顶边=20\r\n");
  start();
  ui::Window& w = open();
  cities(w).select(-1);
  w.move(40, 50);
  closeByItsMark(w);
  EXPECT_EQ(stored("选中项"), "2");
  EXPECT_EQ(stored("代码"), "2500");
  EXPECT_EQ(stored("左边"), "40");
}

TEST_F(WeatherTest, OnlyACodeOfTheListGoesIntoTheAddressAndThePlaceStaysOnTheScreen) {
  struct Case {
    const char* stored;
    int code;        // shown
    ui::Rect place;  // on the 1280 x 800 screen
  } cases[] = {
      {"选中项=1\r\n代码=-1\r\n左边=-30000\r\n顶边=-30000", 10, {0, 0, 640, 48}},
      {"选中项=7\r\n代码=99999\r\n左边=30000\r\n顶边=30000", 3, {640, 752, 640, 48}},
      {"选中项=abc\r\n代码=2500 OR 1=1\r\n左边=x\r\n顶边=", 3, {0, 0, 640, 48}},
      {"选中项=0\r\n代码=2500\r\n左边=100\r\n顶边=200", 2500, {100, 200, 640, 48}},
  };
  writeFile(kCities);
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    writeFile(kCities + "[当前城市]\r\n" + c.stored + "\r\n");
    ui::Window& w = open();
    EXPECT_EQ(page(w).address(), forecast(c.code));
    EXPECT_EQ(w.rect(), c.place);
    w.close();
  }
}

TEST_F(WeatherTest, AMissingEmptyOrCorruptFileGivesAnEmptyListAndAPageThatSaysSo) {
  start();
  for (const char* contents : {"", "\x01\xFF[城市代码\r\n=北京\r\n5\r\n0=零\r\n-3=负\r\n"}) {
    std::filesystem::remove(folder / "天气预报城市.ini");
    std::ofstream(folder / "天气预报城市.ini", std::ios::binary) << contents;
    for (bool missing : {true, false}) {
      if (missing) std::filesystem::remove(folder / "天气预报城市.ini");
      ui::Window& w = open();
      EXPECT_EQ(cities(w).count(), 0);
      EXPECT_EQ(page(w).address(), "");
      EXPECT_NE(page(w).html().find("没有可选的城市"), std::string::npos);
      EXPECT_EQ(w.rect(), (ui::Rect{0, 0, 640, 48}));
      closeByItsMark(w);
      EXPECT_EQ(stored("左边"), "0");
      EXPECT_EQ(stored("代码"), "");
    }
  }
  EXPECT_TRUE(toolkit.dialogs().messageBoxes.empty());
}

TEST_F(WeatherTest, AnUnreachableForecastShowsTheOfflinePage) {
  writeFile(kCities);
  toolkit.unreachableAddresses.insert(forecast(3));
  start();
  ui::Window& w = open();
  EXPECT_NE(page(w).html().find("暂时无法连接“天气预报”服务"), std::string::npos);
  EXPECT_NE(page(w).html().find("<p>"), std::string::npos) << "one line in the strip";
}

TEST_F(WeatherTest, AFileThatCannotBeWrittenIsReported) {
  writeFile(kCities);
  std::filesystem::permissions(folder / "天气预报城市.ini", std::filesystem::perms::owner_read);
  start();
  closeByItsMark(open());
  toolkit.runPending();
  ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(toolkit.dialogs().messageBoxes[0].text, "天气预报的城市和位置没能保存：“天气预报城市.ini”不能写入。");
}
