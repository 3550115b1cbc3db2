// The dictionary, translation and history-today windows and the news strip, on fakes: their
// start pages, the history buttons, the strip's switch, and the offline page when a service
// cannot be reached.

#include "orvanta/tools/info/offline_page.h"
#include "orvanta/tools/info/web_hosts.h"
#include "tests/orvanta/voice_fixture.h"

namespace {

using orvanta::WebHosts;

// Default hosts, from which the expected addresses below are built. It has to stay above
// kWebWindows: both are initialized at run time in the order of their definitions, and the table
// reads these strings.
const WebHosts kHosts;

class WebWindowsTest : public testing_support::VoiceTest {
protected:
  ui::Window* find(const char* design) { return toolkit.findWindow(design); }
  ui::HtmlBrowser& browser(ui::Window& w, const char* name = "超文本浏览框1") { return w.get<ui::HtmlBrowser>(name); }
  // findWindow gives back a single window and would not reveal a duplicate, so copies are counted
  // by the name of their design.
  int openCopies(const char* design) {
    int n = 0;
    for (ui::Window* w : toolkit.windows()) n += w->design().name == design;
    return n;
  }
};

// One row for each web window: the two ways to open it, its place, the place of the browser inside
// it, and the address it loads first. The menu item's text is also the expected caption and the
// service name on the offline page.
struct WebWindowCase {
  const char* menuItem;
  int builtIn;
  const char* design;
  ui::Rect rect;
  ui::Rect browser;
  std::string startPage;
};

// The browsers start at negative offsets and reach past the window, so the margins of the page are
// cut off. In the dictionary window the browser runs from -82 to 531 vertically, while the window
// is 448 high.
const WebWindowCase kWebWindows[] = {
    {"在线词典", 15, "dictionary window", {50, 50, 833, 448}, {-8, -82, 848, 613}, "http://" + kHosts.dictionary + "/"},
    {"英汉互译", 21, "translation window", {50, 50, 604, 520}, {-3, -2, 632, 498},
     "http://" + kHosts.translation + "/dict/index.htm"},
    {"回顾今日", 18, "history window", {50, 50, 818, 781}, {-8, -88, 816, 850},
     "http://" + kHosts.history + "/scripts/flex/TodayOnHistory/"},
};

} // namespace

TEST_F(WebWindowsTest, EachWindowOpensOnceAtItsStartPageFromItsMenuItemAndItsBuiltIn) {
  start();
  for (const auto& c : kWebWindows) {
    SCOPED_TRACE(c.design);
    window().menuItem(c.menuItem).choose();
    ui::Window* w = find(c.design);
    ASSERT_NE(w, nullptr);
    toolkit.runPending();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->caption(), c.menuItem);
    EXPECT_EQ(w->rect(), c.rect);
    EXPECT_EQ(browser(*w).rect(), c.browser);
    EXPECT_EQ(browser(*w).address(), c.startPage) << "loaded as the window opens";
    EXPECT_EQ(browser(*w).html(), "");

    // With the window already open, both ways in must bring that window to the front and create no
    // second one.
    program->execution().runBuiltIn(c.builtIn);
    window().menuItem(c.menuItem).choose();
    EXPECT_EQ(openCopies(c.design), 1);
    EXPECT_TRUE(toolkit.isInFront(*w, window()));

    w->close();
    program->execution().runBuiltIn(c.builtIn);
    // The window is looked up again after the close, since w belongs to the window that was
    // closed.
    ASSERT_NE(find(c.design), nullptr) << "the built-in opens it again once closed";
    EXPECT_TRUE(find(c.design)->isVisible());
  }
}

TEST_F(WebWindowsTest, TheHistoryButtonsGoBackAndForwardInThePagesHistory) {
  start();
  window().menuItem("回顾今日").choose();
  ui::Window& w = *find("history window");
  ui::HtmlBrowser& page = browser(w);
  toolkit.runPending();
  // Any second address will do; it only has to differ from the start page so that back and forward
  // can be told apart.
  const std::string first = page.address(), second = first + "1230.html";
  page.navigate(second); // a link the user followed
  toolkit.runPending();

  // Two pairs of buttons do the same job. Each pass ends on the second page again, which is where
  // the next pass has to begin.
  for (auto [back, forward] : {std::pair{"按钮2", "按钮1"}, std::pair{"按钮4", "按钮3"}}) {
    EXPECT_EQ(w.get(back).caption(), "后  退");
    EXPECT_EQ(w.get(forward).caption(), "前  进");
    w.get(back).click();
    toolkit.runPending();
    EXPECT_EQ(page.address(), first) << back;
    // A further step back must leave the history untouched as well, because the forward click
    // below still has to reach the second page.
    w.get(back).click(); // nothing before the start page
    toolkit.runPending();
    EXPECT_EQ(page.address(), first);
    w.get(forward).click();
    toolkit.runPending();
    EXPECT_EQ(page.address(), second) << forward;
  }
  EXPECT_EQ(w.get("按钮1").rect(), (ui::Rect{705, 40, 70, 30}));
  EXPECT_EQ(w.get("按钮4").rect(), (ui::Rect{705, 695, 70, 30}));
}

TEST_F(WebWindowsTest, AServiceThatCannotBeReachedShowsTheOfflinePageWhoseRetryLoadsIt) {
  start();
  for (const auto& c : kWebWindows) {
    SCOPED_TRACE(c.design);
    toolkit.unreachableAddresses.insert(c.startPage);
    window().menuItem(c.menuItem).choose();
    ui::HtmlBrowser& page = browser(*find(c.design));
    toolkit.runPending();
    EXPECT_NE(page.html().find("暂时无法连接“" + std::string(c.menuItem) + "”服务"), std::string::npos);
    EXPECT_NE(page.html().find("<a href=\"" + c.startPage + "\">重试</a>"), std::string::npos);

    toolkit.unreachableAddresses.clear();
    // While the offline page shows, address() still gives the address that failed, so navigating
    // to it does what the link in the page does.
    page.navigate(page.address()); // the retry link
    toolkit.runPending();
    EXPECT_EQ(page.html(), "");
    EXPECT_EQ(page.address(), c.startPage);
  }
}

TEST_F(WebWindowsTest, TheNewsStripGrowsTheMainWindowWhileItsItemIsChecked) {
  start();
  const std::string news = "http://" + kHosts.news + "/iframe/o/allnews/input/index.htm";
  ui::MenuItem& item = window().menuItem("在线新闻");
  ui::HtmlBrowser& strip = browser(window(), "超文本浏览框2");
  EXPECT_FALSE(item.isChecked());
  EXPECT_FALSE(strip.isVisible());
  // Showing the strip adds 20 to the height, from 348 to 368, and hiding it must take exactly that
  // away again.
  EXPECT_EQ(window().rect().height, 348);

  item.choose();
  toolkit.runPending();
  EXPECT_TRUE(item.isChecked());
  EXPECT_TRUE(strip.isVisible());
  EXPECT_EQ(window().rect().height, 368);
  EXPECT_EQ(strip.address(), news);

  // Built-in 16 toggles the same state as the menu item, so it switches off what the item switched
  // on.
  program->execution().runBuiltIn(16);
  toolkit.runPending();
  EXPECT_FALSE(item.isChecked());
  EXPECT_FALSE(strip.isVisible());
  EXPECT_EQ(strip.address(), "") << "a hidden strip loads nothing";
  EXPECT_EQ(window().rect().height, 348) << "back to the height the window started with";

  // The strip gave up its address when it was hidden, so switching it on loads the page anew and
  // now meets the failure.
  toolkit.unreachableAddresses.insert(news);
  program->execution().runBuiltIn(16);
  toolkit.runPending();
  EXPECT_TRUE(item.isChecked());
  EXPECT_NE(strip.html().find("暂时无法连接“在线新闻”服务"), std::string::npos);
}

TEST(OfflinePage, ItsTextLiesInThePartOfTheBrowserThatShowsAndItsLinkIsQuoted) {
  // The strip is 20 high, which leaves room for one paragraph and no heading. In the link, &
  // becomes &amp; and each quote &quot;, so the address cannot end the attribute early.
  const std::string strip = orvanta::offlinePage("在线新闻", "http://a/?x=1&y=\"2\"", {0, 300, 448, 20});
  EXPECT_NE(strip.find("<p>暂时无法连接“在线新闻”服务"), std::string::npos) << "one line";
  EXPECT_EQ(strip.find("<h1>"), std::string::npos);
  EXPECT_NE(strip.find("href=\"http://a/?x=1&amp;y=&quot;2&quot;\""), std::string::npos);

  const std::string window = orvanta::offlinePage("在线词典", "http://a/", {-8, -82, 848, 613});
  EXPECT_NE(window.find("<h1>暂时无法连接“在线词典”服务</h1>"), std::string::npos);
  // The padding adds 24 to what is hidden: 82 + 24 = 106 at the top and 8 + 24 = 32 on the left.
  // The right side has the plain 24.
  EXPECT_NE(window.find("padding:106px 24px 0 32px"), std::string::npos) << "below and right of the hidden edges";
  EXPECT_NE(window.find("charset=\"utf-8\""), std::string::npos);
}

TEST(LocalWebHosts, OnlyAServerOfThisComputerTakesTheServicesOver) {
  auto hosts = orvanta::localWebHosts("127.0.0.1:8080");
  ASSERT_TRUE(hosts);
  for (const std::string& host : {hosts->weather, hosts->dictionary, hosts->translation, hosts->history, hosts->news})
    EXPECT_EQ(host, "127.0.0.1:8080");
  EXPECT_TRUE(orvanta::localWebHosts("localhost:1"));
  // The whole text has to match a local host, a colon and a port from 1 to 65535. Ports 0 and
  // 65536 lie just outside the range, anything after the port is refused, and so is a longer name
  // that merely begins with localhost or 127.0.0.1.
  for (const char* refused : {"", "example.com:80", "127.0.0.1", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:65536",
                              "127.0.0.1:80/x", "127.0.0.1:80@evil.example", "localhost.evil.example:80",
                              "127.0.0.1.evil.example:80"})
    EXPECT_FALSE(orvanta::localWebHosts(refused)) << refused;
}
