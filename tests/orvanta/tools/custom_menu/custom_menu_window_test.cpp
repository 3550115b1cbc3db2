/*
 * Opens the custom menu window through the fake toolkit's menu, edits its rows as a user would,
 * and compares the boxes with the settings kept in the test's folder. Data goes from the settings
 * into the boxes when the window opens and back when it closes or the program ends; the entries of
 * "我的菜单" then hand the stored path to the fake shell. Values a test wants shown are therefore
 * written before the window is opened, and saved values are read after it has closed. One test
 * looks at the window's design alone, without a running program.
 */
#include "common/gbk.h"
#include "orvanta/tools/custom_menu/custom_menu_window_design.h"
#include "tests/orvanta/voice_fixture.h"

#include <fstream>
#include <sstream>

using orvanta::kCustomMenuRows;
using orvanta::SettingsFile;
using namespace orvanta::settings;

namespace {

// Holds no state of its own: the window is looked up anew and the settings are read from the
// folder, so pointers from openWindow() must not be used after the window has been closed.
class CustomMenuTest : public testing_support::VoiceTest {
protected:
  // Each call builds a separate reader over the test's folder instead of borrowing one from the
  // program, so a value found here has really left the window's edit boxes.
  SettingsFile settings() { return SettingsFile(folder.path()); }
  // The window "定义菜单" shows; nullptr when none is open.
  ui::Window* openWindow() {
    // This is an action as well as a lookup: the menu item is chosen on every call, so calling it
    // with the window already open also brings that window to the front.
    window().menuItem("定义菜单").choose();
    return toolkit.findWindow("custom menu window");
  }
  // Rows are counted from 1 as the user sees them, while the table starts at 0: n = 3 reads
  // kCustomMenuRows[2]. n must stay within 1 to kCustomMenuEntries.
  ui::EditBox& nameBox(ui::Window& w, int n) { return w.get<ui::EditBox>(kCustomMenuRows[n - 1].nameBox); }
  ui::EditBox& pathBox(ui::Window& w, int n) { return w.get<ui::EditBox>(kCustomMenuRows[n - 1].pathBox); }
  void chooseEntry(int n) { window().menuItem("我的菜单").items()[static_cast<size_t>(n - 1)]->choose(); }
  // Reads the raw bytes and converts them from GBK, because the file is stored in that encoding
  // and the literals it is compared with are UTF-8.
  std::string settingsFileText() {
    std::ifstream file(folder / "参数.ini", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return common::gbkToUtf8(text.str());
  }
};

} // namespace

TEST(CustomMenuWindowDesign, TenRowsOfLabelNameButtonPath) {
  const ui::WindowDesign design = orvanta::customMenuWindowDesign();
  EXPECT_EQ(design.rect, (ui::Rect{0, 0, 686, 438}));
  EXPECT_FALSE(design.visible);
  ui::Window w(design);
  for (int n = 1; n <= kCustomMenuEntries; ++n) {
    const auto& row = kCustomMenuRows[static_cast<size_t>(n - 1)];
    // Rows are stacked 40 high without gaps, so row 10 starts at 360 and ends at 400. Across, each
    // control starts where the one before it ends: 0 + 112 = 112, 112 + 144 = 256, 256 + 48 = 304.
    int top = 40 * (n - 1);
    EXPECT_EQ(w.get(row.label).rect(), (ui::Rect{0, top, 112, 40})) << n;
    EXPECT_EQ(w.get<ui::EditBox>(row.nameBox).rect(), (ui::Rect{112, top, 144, 40})) << n;
    EXPECT_EQ(w.get(row.button).rect(), (ui::Rect{256, top, 48, 40})) << n;
    EXPECT_EQ(w.get(row.button).caption(), "打开:");
    EXPECT_EQ(w.get<ui::EditBox>(row.pathBox).rect(), (ui::Rect{304, top, 368, 40})) << n;
  }
  // A label's number does not have to match its row: 标签4 belongs to row 3, yet 标签10 belongs to row
  // 10. Code that needs a row's controls should take the names from kCustomMenuRows.
  EXPECT_EQ(w.get("标签4").caption(), "\"自定义三\"的名称:");
  EXPECT_EQ(w.get("标签10").caption(), "\"自定义十\"的名称:");
}

TEST_F(CustomMenuTest, ShowsTheStoredEntriesAndSavesAllTwentyWhenClosed) {
  settings().write(customMenuCaption(3), "记事本");
  settings().write(customMenuPath(3), "/usr/bin/gedit");
  settings().write(customMenuPath(10), "https://example.org/a b");
  start();
  ui::Window* w = openWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->caption(), "自定义菜单名称和程序,关闭本窗口时会自动保存.");
  EXPECT_EQ(nameBox(*w, 3).text(), "记事本");
  EXPECT_EQ(pathBox(*w, 3).text(), "/usr/bin/gedit");
  EXPECT_EQ(pathBox(*w, 10).text(), "https://example.org/a b");
  EXPECT_EQ(nameBox(*w, 1).text(), "");

  // Row 3 loses its name but keeps its path, and row 7 gains both, which shows that the two values
  // of a row are saved independently and that an emptied box overwrites the stored text.
  nameBox(*w, 3).setText("");
  nameBox(*w, 7).setText("家目录");
  pathBox(*w, 7).setText("~");
  toolkit.pressCloseBox(*w);

  EXPECT_EQ(toolkit.findWindow("custom menu window"), nullptr);
  EXPECT_EQ(settings().read(customMenuCaption(3)), "");
  EXPECT_EQ(settings().read(customMenuPath(3)), "/usr/bin/gedit");
  EXPECT_EQ(settings().read(customMenuCaption(7)), "家目录");
  EXPECT_EQ(settings().read(customMenuPath(7)), "~");
  // Every value is written, the empty and unchanged ones too.
  std::string file = settingsFileText();
  for (int n = 1; n <= kCustomMenuEntries; ++n) {
    SCOPED_TRACE(n);
    size_t section = file.find("[" + std::to_string(n) + "]");
    ASSERT_NE(section, std::string::npos);
    EXPECT_NE(file.find("路径=", section), std::string::npos);
  }
}

TEST_F(CustomMenuTest, SavesWhatIsTypedWhenTheProgramEnds) {
  // Both ways of ending the program must save a window that is still open. The way's own name is
  // the text typed into row 5, so the second pass cannot succeed on the value the first one left
  // in the shared folder.
  for (const char* quit : {"退出程序", "close box"}) {
    SCOPED_TRACE(quit);
    // Ending a program uses it up, so each pass gets its own toolkit and program instead of the
    // fixture's.
    ui::FakeToolkit tk;
    orvanta::OrvantaProgram p(tk, {synth, recognizer, conversationRecognizer, speakers, phraseChecker}, fakes.services(), folder.path());
    ASSERT_TRUE(p.start("Orvanta"));
    p.mainWindow().window().menuItem("定义菜单").choose();
    ui::Window* w = tk.findWindow("custom menu window");
    ASSERT_NE(w, nullptr);
    pathBox(*w, 5).setText(quit);
    if (std::string(quit) == "close box") {
      tk.pressCloseBox(p.mainWindow().window());
    } else {
      p.mainWindow().window().menuItem(quit).choose();
    }
    EXPECT_EQ(tk.run(), 0);
    EXPECT_EQ(settings().read(customMenuPath(5)), quit);
  }
}

TEST_F(CustomMenuTest, ASecondOpeningBringsTheOpenWindowToTheFront) {
  start();
  ui::Window* first = openWindow();
  ASSERT_NE(first, nullptr);
  nameBox(*first, 1).setText("未保存的名称");
  // Hidden first, so that the visibility check below proves the second opening showed the window
  // again.
  first->hide();

  ui::Window* second = openWindow();
  EXPECT_EQ(second, first);
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(nameBox(*second, 1).text(), "未保存的名称") << "the open window keeps what the user typed";
  EXPECT_EQ(toolkit.windows().size(), 2u) << "the main window and one custom menu window";

  // Closing saves the typed name, so the window opened next has to get it from the settings and
  // not from the old edit box.
  toolkit.pressCloseBox(*second);
  ui::Window* reopened = openWindow();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(nameBox(*reopened, 1).text(), "未保存的名称") << "read back from the settings";
}

TEST_F(CustomMenuTest, EachRowChoosesItsOwnFile) {
  settings().write(customMenuPath(2), "/srv/docs/old.txt");
  start();
  ui::Window* w = openWindow();
  ASSERT_NE(w, nullptr);
  auto& dialogs = toolkit.dialogs();
  // The answers are used up in the order of the clicks: the path goes to row 4, and the empty
  // optional stands for a cancelled dialog, which must leave row 2 as it was.
  dialogs.fileAnswers = {"/home/user/我的 文档/报告.odt", std::nullopt};
  w->get(kCustomMenuRows[3].button).click(); // row 4
  w->get(kCustomMenuRows[1].button).click(); // row 2, cancelled
  EXPECT_EQ(pathBox(*w, 4).text(), "/home/user/我的 文档/报告.odt");
  EXPECT_EQ(pathBox(*w, 2).text(), "/srv/docs/old.txt");
  ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
  EXPECT_FALSE(dialogs.fileDialogs[0].save);
  EXPECT_EQ(dialogs.fileDialogs[0].filter, "");
  EXPECT_EQ(dialogs.fileDialogs[0].title, "");
  EXPECT_EQ(dialogs.fileDialogs[1].folder, "/srv/docs") << "starts beside the row's file";
}

TEST_F(CustomMenuTest, AnEntryOpensThePathStoredWhenItIsChosen) {
  settings().write(customMenuCaption(1), "文档");
  // Spaces, a semicolon and a tilde would split or expand on a command line, so finding the text
  // whole in `opened` shows that it was passed on as a single path.
  settings().write(customMenuPath(1), "/home/user/a b; rm -rf ~");
  start();
  chooseEntry(1);
  EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{"/home/user/a b; rm -rf ~"});
  EXPECT_TRUE(fakes.shell.ran.empty()) << "opened as one path, never run as a command line";

  ui::Window* w = openWindow();
  ASSERT_NE(w, nullptr);
  // Both values change while the program runs, but they take effect at different times: the path
  // is looked up when the entry is chosen, the caption stays as it was at the start.
  nameBox(*w, 1).setText("新名称");
  pathBox(*w, 1).setText("https://example.org");
  toolkit.pressCloseBox(*w);
  chooseEntry(1);
  EXPECT_EQ(fakes.shell.opened.back(), "https://example.org");
  EXPECT_EQ(window().menuItem("我的菜单").items()[0]->caption(), "文档") << "captions change at the next start";

  // Emptied so that the check below sees only what entry 2 does.
  fakes.shell.opened.clear();
  chooseEntry(2); // no path stored
  EXPECT_TRUE(fakes.shell.opened.empty());
}

TEST_F(CustomMenuTest, ASaveThatFailsIsReported) {
  start();
  ui::Window* w = openWindow();
  ASSERT_NE(w, nullptr);
  nameBox(*w, 1).setText("记事本");
  // Done after the window is open, so only the save meets the obstacle: a directory now has the
  // settings file's name.
  std::filesystem::create_directory(folder / "参数.ini"); // cannot be replaced by a file
  toolkit.pressCloseBox(*w);
  // The message is looked for only once the work left pending by the closing has run.
  toolkit.runPending();
  ASSERT_FALSE(toolkit.dialogs().messageBoxes.empty());
  EXPECT_NE(toolkit.dialogs().messageBoxes.back().text.find("自定义菜单没有保存"), std::string::npos);
  EXPECT_EQ(toolkit.dialogs().messageBoxes.back().flags, ui::kIconStop);
}
