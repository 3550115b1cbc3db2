// The information windows on the real toolkit, with a local web server standing in for the
// services: pages load, the history buttons go back and forward, the offline page takes the
// place of a service that stopped or never answers, the news strip grows the main window, and a
// double click on the weather strip's "×" closes it.

#include "common/ini_file.h"
#include "platform/linux/linux_input.h"
#include "tests/orvanta/program/main_window_gui_fixture.h"
#include "tests/support/local_web_server.h"

#include <wx/button.h>
#include <wx/frame.h>

using namespace gui_test;

namespace {

// Each test drives the real windows against the local server and judges them by two things: the
// addresses collected in loaded, and the text html() returns. The tests rely on html() being empty
// for a page that came from the service and holding text for the offline page.
class WebWindowsGui : public testing_support::MainWindowGui {
protected:
  // Members are constructed before this body runs, so the server already has its port here, and
  // the base fixture's SetUp, which runs later, builds the program with these hosts.
  WebWindowsGui() { hosts = *orvanta::localWebHosts(server.hostAndPort()); }

  // Opens the window from its menu and keeps the addresses its page reports loaded.
  ui::Window& opened(const char* menuItem, const char* design) {
    window().menuItem(menuItem).choose();
    ui::Window* w = toolkit->findWindow(design);
    if (!w) throw std::runtime_error(std::string("no ") + design);
    watch(page(*w));
    settle();
    return *w;
  }
  // The handler keeps references to the fixture and the browser, so both must still exist whenever
  // a load is reported.
  void watch(ui::HtmlBrowser& browser) {
    browser.on(ui::Event::Loaded, [this, &browser] { loaded.push_back(browser.address()); });
  }
  // Only the newest address counts and the list is never cleared, so waiting for an address that
  // is already last succeeds at once. To prove a fresh load, a different one must come between:
  // first, second, first makes each wait depend on a new report.
  bool loads(const std::string& address) {
    return settleUntil([&] { return !loaded.empty() && loaded.back() == address; }, std::chrono::seconds(10));
  }
  static ui::HtmlBrowser& page(ui::Window& w, const char* name = "超文本浏览框1") {
    return w.get<ui::HtmlBrowser>(name);
  }
  std::string at(const std::string& path) { return "http://" + server.hostAndPort() + path; }
  bool showsOffline(ui::HtmlBrowser& browser) {
    return settleUntil([&] { return browser.html().find("暂时无法连接") != std::string::npos; });
  }
  // Hands the event straight to the button's handlers, so neither pointer position nor focus
  // matters. The event object is set by hand because no real click fills it in.
  void clickButton(ui::Window& w, const char* name) {
    auto* button = widget<wxButton>(w, name);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
  }

  testing_support::LocalWebServer server; // before the program, which the fixture builds in SetUp
  std::vector<std::string> loaded;
};

} // namespace

TEST_F(WebWindowsGui, EachWebWindowLoadsItsStartPageFromTheService) {
  struct Case {
    const char* menuItem;
    const char* design;
    const char* path;
  } cases[] = {{"在线词典", "dictionary window", "/"},
               {"英汉互译", "translation window", "/dict/index.htm"},
               {"回顾今日", "history window", "/scripts/flex/TodayOnHistory/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.design);
    ui::Window& w = opened(c.menuItem, c.design);
    EXPECT_TRUE(frameOf(w).IsShown());
    EXPECT_TRUE(loads(at(c.path))) << testing::PrintToString(loaded);
    // Empty text tells the service's page from the offline page, which may carry the same address.
    EXPECT_EQ(page(w).html(), "");
    w.close();
    settle();
  }
  // A load report only gives the browser's address; the server's own list shows that the requests
  // really arrived there.
  const auto asked = server.requests();
  for (const char* path : {"/", "/dict/index.htm", "/scripts/flex/TodayOnHistory/"})
    EXPECT_NE(std::find(asked.begin(), asked.end(), path), asked.end()) << path;
}

TEST_F(WebWindowsGui, TheHistoryButtonsGoBackAndForward) {
  ui::Window& w = opened("回顾今日", "history window");
  ui::HtmlBrowser& browser = page(w);
  const std::string first = at("/scripts/flex/TodayOnHistory/"), second = at("/next.html");
  ASSERT_TRUE(loads(first));
  browser.navigate(second);
  ASSERT_TRUE(loads(second));
  EXPECT_TRUE(browser.canGoBack());

  // Two pairs of buttons do the same job. Each round starts and ends on the second page, so the
  // second pair meets the same history as the first.
  for (auto [back, forward] : {std::pair{"按钮2", "按钮1"}, std::pair{"按钮4", "按钮3"}}) {
    clickButton(w, back);
    EXPECT_TRUE(loads(first)) << back;
    EXPECT_TRUE(browser.canGoForward());
    clickButton(w, forward);
    EXPECT_TRUE(loads(second)) << forward;
  }
}

TEST_F(WebWindowsGui, AStoppedServiceShowsTheOfflinePageAndARetryLoadsItOnceItIsBack) {
  server.stop();
  ui::Window& w = opened("英汉互译", "translation window");
  ui::HtmlBrowser& browser = page(w);
  ASSERT_TRUE(showsOffline(browser));
  EXPECT_NE(browser.html().find("“英汉互译”"), std::string::npos);
  // The offline page keeps the address of the service, which is what makes navigating to address()
  // below a retry.
  EXPECT_EQ(browser.address(), at("/dict/index.htm"));
  // Extra rounds of event handling give a late error page from the engine the chance to appear
  // before the text is checked again.
  for (int i = 0; i < 20; ++i) settle();
  EXPECT_NE(browser.html().find("暂时无法连接"), std::string::npos) << "the engine's error page does not replace it";

  server.restart();
  browser.navigate(browser.address()); // as the retry link does
  EXPECT_TRUE(loads(at("/dict/index.htm")));
  EXPECT_EQ(browser.html(), "");
}

TEST_F(WebWindowsGui, AServiceThatNeverAnswersShowsTheOfflinePageInsteadOfABlankOne) {
  server.stopAnswering();
  ui::Window& w = opened("在线词典", "dictionary window");
  // Silence is not an immediate failure like a stopped server, so this waits up to 30 seconds
  // instead of using showsOffline with its default limit.
  EXPECT_TRUE(settleUntil([&] { return page(w).html().find("暂时无法连接") != std::string::npos; },
                          std::chrono::seconds(30)));
}

TEST_F(WebWindowsGui, TheNewsStripGrowsTheMainWindowAndShowsTheOfflinePageWhenTheServiceIsGone) {
  // Taken before the strip is shown, as the height the window must return to once it is hidden.
  const int startHeight = frame().GetSize().y;
  window().menuItem("在线新闻").choose();
  settle();
  ui::HtmlBrowser& strip = page(window(), "超文本浏览框2");
  watch(strip);
  EXPECT_TRUE(widget(window(), "超文本浏览框2")->IsShown());
  EXPECT_TRUE(settleUntil([&] { return frame().GetSize().y == 368; })) << frame().GetSize().y;
  EXPECT_TRUE(loads(at("/iframe/o/allnews/input/index.htm"))) << testing::PrintToString(loaded);

  // The same menu item hides the strip when it is showing; the third choice below shows it again,
  // this time with the server stopped.
  window().menuItem("在线新闻").choose();
  settle();
  EXPECT_FALSE(widget(window(), "超文本浏览框2")->IsShown());
  EXPECT_TRUE(settleUntil([&] { return frame().GetSize().y == startHeight; })) << frame().GetSize().y;

  server.stop();
  window().menuItem("在线新闻").choose();
  EXPECT_TRUE(showsOffline(strip));
}

TEST_F(WebWindowsGui, TheWeatherStripShowsTheForecastAndADoubleClickOnItsCrossClosesIt) {
  // Must be in place before the command runs. The copy also throws if the folder already has such
  // a file, so the test starts from the shipped contents.
  std::filesystem::copy_file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / "天气预报城市.ini",
                             folder / "天气预报城市.ini");
  program->execution().runBuiltIn(22);
  ui::Window* w = toolkit->findWindow("weather window");
  ASSERT_NE(w, nullptr);
  watch(page(*w));
  EXPECT_TRUE(loads(at("/small_page/chengshi_1.html?c0=red&c1=D96C00&bg=F4FFF4&w=500&h=20&text=yes")))
      << testing::PrintToString(loaded);
  EXPECT_EQ(frameOf(*w).GetPosition(), wxPoint(0, 0)) << "no place stored yet";
  EXPECT_TRUE(frameOf(*w).HasFlag(wxFRAME_SHAPED));

  platform::LinuxInput input;
  // The label's rectangle is used as a screen position without adding the window's, which fits
  // only because the frame was just found at (0, 0). A label at left 480 and 20 wide would be
  // clicked at x = 490.
  const ui::Rect cross = w->get("标签1").rect();
  input.click({cross.left + cross.width / 2, cross.top + cross.height / 2}, platform::MouseButton::Left, 2);
  EXPECT_TRUE(settleUntil([&] { return toolkit->findWindow("weather window") == nullptr; }))
      << "the cross lies over the page and takes the double click";
  // By the time the window is gone its left edge has been stored, and it matches the 0 checked
  // above.
  EXPECT_EQ(common::IniFile(folder / "天气预报城市.ini").read("当前城市", "左边"), "0");
}
