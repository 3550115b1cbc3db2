// An embedded web page reports each load and each failure, keeps the pages it showed for going
// back and forward, shows the program's own HTML without reporting it as a page, and shows
// nothing at an empty address.

#include "tests/support/temp_folder.h"
#include "tests/ui/contract/backend.h"

#include <algorithm>
#include <fstream>

namespace contract {

namespace {

// Takes an embedded browser through a series of addresses and compares what it reports after each.
// Both handlers append to one list, the address for a load and a fixed word for a failure. The
// steps share that list and the browser's history, so their order matters: going back, for one,
// needs two pages loaded before it.
ui::WindowDesign browserWindow() {
  ui::WindowDesign d;
  d.name = "browser window";
  d.caption = "browser window";
  d.rect = {60, 60, 320, 240};
  d.controls = {{.kind = ui::ControlKind::HtmlBrowser, .name = "超文本浏览框1", .rect = {0, 0, 300, 200}}};
  return d;
}

std::string pageIn(const testing_support::TempFolder& folder, const std::string& name) {
  // The stream is a temporary that closes at the end of this statement, so the page is complete
  // before its address is returned.
  std::ofstream(folder / name) << "<html><body><p>" << name << "</p></body></html>";
  return "file://" + (folder / name).string();
}

} // namespace

TEST_P(Contract, AWebPageReportsLoadsAndFailuresAndGoesBackAndForward) {
  testing_support::TempFolder folder;
  const std::string first = pageIn(folder, "a.htm"), second = pageIn(folder, "b.htm");
  const std::string missing = "file://" + (folder / "missing.htm").string();
  // The file is never written, and the back end is told of the address too, which has to happen
  // before the browser goes there.
  user().makeUnreachable(missing);

  auto window = open(browserWindow());
  auto& web = window->get<ui::HtmlBrowser>("超文本浏览框1");
  std::vector<std::string> reports;
  web.on(ui::Event::Loaded, [&] { reports.push_back(web.address()); });
  web.on(ui::Event::LoadFailed, [&] { reports.push_back("failed"); });
  auto nextReport = [&] {
    // Only reports that arrive after this call count, so it has to follow the navigation directly.
    // A report that had already come in would be missed and the wait would end with "nothing".
    const size_t before = reports.size();
    return settleUntil([&] { return reports.size() > before; }) ? reports.back() : "nothing";
  };

  web.navigate(first);
  EXPECT_EQ(nextReport(), first);
  EXPECT_FALSE(web.canGoBack());
  web.navigate(second);
  EXPECT_EQ(nextReport(), second);
  EXPECT_TRUE(web.canGoBack());
  EXPECT_FALSE(web.canGoForward());

  web.goBack();
  EXPECT_EQ(nextReport(), first);
  EXPECT_TRUE(web.canGoForward());
  web.goForward();
  EXPECT_EQ(nextReport(), second);
  EXPECT_FALSE(web.canGoForward());

  const size_t beforeStopped = reports.size();
  web.navigate(first);
  web.navigate(second); // stops the load of the first
  EXPECT_TRUE(settleUntil([&] { return reports.size() > beforeStopped && reports.back() == second; }));
  // Counting starts at the reports from before the two navigations. A report of the first page
  // would be accepted here, a failure would not.
  EXPECT_EQ(std::count(reports.begin() + static_cast<long>(beforeStopped), reports.end(), "failed"), 0)
      << "a load stopped for the next one is no failure";

  web.navigate(missing);
  EXPECT_EQ(nextReport(), "failed");
  // That nothing more arrives cannot be waited for as a condition, so a fixed number of rounds
  // gives a late report its chance.
  for (int i = 0; i < 20; ++i) settle();
  EXPECT_EQ(reports.back(), "failed") << testing::PrintToString(reports);

  const size_t before = reports.size();
  web.showHtml("<html><body><p>无法连接</p></body></html>");
  for (int i = 0; i < 20; ++i) settle();
  EXPECT_EQ(reports.size(), before) << "the program's own page is no page load";
  EXPECT_EQ(web.address(), missing) << "a retry goes to the address that failed";

  web.navigate(first);
  EXPECT_EQ(nextReport(), first);
  web.navigate("");
  for (int i = 0; i < 20; ++i) settle();
  EXPECT_EQ(reports.back(), first) << "an empty address shows nothing and reports nothing";
  EXPECT_EQ(web.address(), "");
}

} // namespace contract
