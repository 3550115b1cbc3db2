/*
 * Plays a user's session in the command editor and then compares the command library, the main
 * window's list and the fake shell and input with what was typed. A session runs inside edit(),
 * which opens the editor modally from the menu; the helpers for clicking, typing and reading reach
 * the window through the pointer edit() sets. The editor and the program share one library and its
 * cursor, which is why several tests move that cursor or lock the file during a session. Changes
 * reach the list when the editor closes, so list checks come after edit().
 */
#include "orvanta/tools/editor/command_editor_window_design.h"
#include "tests/orvanta/voice_fixture.h"

#include <sqlite3.h>

using orvanta::CommandField;
using orvanta::CommandRecord;

namespace {

// Records after the shipped 99, one of each type the user can add.
const std::vector<CommandRecord> kOwnCommands = {
    {0, "打开文档", "/home/user/文档"},                  // 100
    {1, "打开网站", "https://example.com"},              // 101
    {2, "点一下", "", 300, 200, 2},                      // 102
    {3, "复制全部", "", 0, 0, 0, 0x11, 0x41, -1},        // 103
    {4, "写地址", "北京市海淀区"},                       // 104
};

} // namespace

// The box and button helpers dereference `editor`, so they may be called only from the function
// given to edit(); stored(), recordCount() and listLines() also work outside it.
class CommandEditorTest : public testing_support::VoiceTest {
protected:
  // Opens the editor from the main window's menu and plays `inside` in it; the editor closes
  // when it is over.
  void edit(std::function<void(ui::Window&)> inside) {
    opened = false;
    toolkit.onModal = [this, inside](ui::Window& w) {
      if (w.design().name != "command editor window") return;
      opened = true;
      editor = &w;
      inside(w);
      editor = nullptr;
    };
    window().menuItem("编辑命令").choose();
  }

  void click(const char* button) { editor->get(button).click(); }
  void type(const char* box, const std::string& text) { editor->get<ui::EditBox>(box).setText(text); }
  std::string text(const char* box) { return editor->get<ui::EditBox>(box).text(); }
  std::string ordinalShown() { return editor->get("标签3").caption(); }
  int page() { return editor->get<ui::TabControl>("选择夹1").selection(); }
  void showPage(int page) { editor->get<ui::TabControl>("选择夹1").select(page); }
  // The user picks entry `entry` of a drop-down list.
  void pick(const char* box, int entry) {
    auto& combo = editor->get<ui::ComboBox>(box);
    combo.select(entry);
    combo.raise(ui::Event::Changed);
  }
  int chosen(const char* box) { return editor->get<ui::ComboBox>(box).selection(); }
  std::string lastMessage() { return toolkit.dialogs().messageBoxes.empty() ? "" : toolkit.dialogs().messageBoxes.back().text; }

  // Reading a record means moving the cursor the editor and the program also use, so it is put
  // back before returning. Ordinals start at 1, and the user's own commands follow the shipped 99:
  // kOwnCommands[2] is record 102.
  CommandRecord stored(int ordinal) {
    orvanta::CommandLibrary& library = program->state().library;
    int before = library.currentOrdinal();
    library.goTo(ordinal);
    CommandRecord record = library.readRecord();
    library.goTo(before);
    return record;
  }
  int recordCount() { return program->state().library.recordCount(); }
  std::vector<std::string> listLines() { return window().get<ui::ListBox>("列表框1").items(); }

  ui::Window* editor = nullptr;
  bool opened = false;
};

TEST_F(CommandEditorTest, OpensFromTheMenuOnTheFirstRecord) {
  start();
  edit([&](ui::Window& w) {
    EXPECT_EQ(w.caption(), "编辑命令");
    EXPECT_TRUE(toolkit.inModalLoop());
    EXPECT_EQ(ordinalShown(), "序    号：    1/99");
    EXPECT_EQ(text("编辑框2"), phrase(1));
    // A record's type is also the index of its page; the built-in commands have type 5.
    EXPECT_EQ(page(), 5);
    EXPECT_FALSE(text("编辑框11").empty());
    EXPECT_EQ(text("编辑框10"), "http://");
    EXPECT_EQ(chosen("组合框3"), 0);
    EXPECT_EQ(chosen("组合框1"), -1);
    EXPECT_EQ(w.get<ui::ComboBox>("组合框4").count(), 88);
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(toolkit.modalWindows, (std::vector<std::string>{"command editor window"}));
}

TEST(CommandEditorWindowDesign, KeyBoxesCarryTheVirtualKeyCodes) {
  const ui::WindowDesign design = orvanta::commandEditorWindowDesign();
  for (const auto& control : design.controls) {
    if (control.name != "组合框2") continue;
    ASSERT_EQ(control.items.size(), 88u);
    // The list is sampled at the borders of its runs. Digits fill entries 0 to 9, letters follow
    // from 10 and function keys from 36, so F16 is entry 36 + 15 = 51 with code 0x70 + 15 = 0x7F.
    // The last entry, 87, is empty and carries code 0.
    struct Entry {
      size_t index;
      const char* text;
      int code;
    } entries[] = {{0, "键0", 0x30},       {10, "A键", 0x41},  {36, "F1键", 0x70},   {51, "F16键", 0x7F},
                   {52, "Break键", 0x03},  {67, "Home键", 0x24}, {68, "End键", 0x23}, {80, "除号键", 0xBF},
                   {84, "斜杠键", 0xDC},   {86, "win键", 0x5B}, {87, "", 0}};
    for (const auto& e : entries) {
      EXPECT_EQ(control.items[e.index], e.text) << e.index;
      EXPECT_EQ(control.itemData[e.index], e.code) << e.index;
    }
    return;
  }
  // Reached only if no control has that name, because the loop returns after checking the one it
  // finds.
  FAIL() << "no 组合框2";
}

TEST_F(CommandEditorTest, WalksTheLibraryAndStaysAtItsEnds) {
  start(kOwnCommands);
  edit([&](ui::Window&) {
    click("按钮7"); // 上一条 on the first
    EXPECT_EQ(ordinalShown(), "序    号：    1/104");
    click("按钮8");
    EXPECT_EQ(ordinalShown(), "序    号：    2/104");
    EXPECT_EQ(text("编辑框2"), phrase(2));
    click("按钮9");
    EXPECT_EQ(ordinalShown(), "序    号：    104/104");
    click("按钮8"); // 下一条 on the last
    EXPECT_EQ(ordinalShown(), "序    号：    104/104");
    EXPECT_EQ(text("编辑框2"), "写地址");
    click("按钮4");
    EXPECT_EQ(ordinalShown(), "序    号：    1/104");
    // The blanks around the number are accepted and ignored.
    type("编辑框9", " 50 ");
    click("按钮3");
    EXPECT_EQ(ordinalShown(), "序    号：    50/104");
    EXPECT_EQ(text("编辑框2"), phrase(50));
  });
}

TEST_F(CommandEditorTest, AJumpOutsideTheLibraryIsRefusedAndTheRecordStays) {
  start();
  edit([&](ui::Window&) {
    // Moves off the first record, so a refused jump that fell back to record 1 would be noticed.
    click("按钮8");
    // With 99 records, 0 and 100 lie just outside the range, 1e9 and 3.5 are numbers but not plain
    // whole ones, and 99999999999 does not fit a 32-bit integer. All get the same message.
    for (const char* bad : {"0", "-1", "1e9", "abc", "", "100", "3.5", "99999999999"}) {
      type("编辑框9", bad);
      click("按钮3");
      EXPECT_EQ(lastMessage(), "请输入1到99之间的序号！") << bad;
      EXPECT_EQ(ordinalShown(), "序    号：    2/99") << bad;
    }
  });
}

TEST_F(CommandEditorTest, EachTypeShowsOnItsPageAndOtherPagesKeepTheirText) {
  start(kOwnCommands);
  edit([&](ui::Window&) {
    // Jumps by way of the ordinal box and its button, as a user would, so the editor itself loads
    // the record.
    auto go = [&](int ordinal) {
      type("编辑框9", std::to_string(ordinal));
      click("按钮3");
    };
    go(100);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(text("编辑框3"), "/home/user/文档");
    go(101);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(text("编辑框10"), "https://example.com");
    EXPECT_EQ(text("编辑框3"), "/home/user/文档") << "the path page is not cleared";
    go(102);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(text("编辑框4"), "300");
    EXPECT_EQ(text("编辑框5"), "200");
    EXPECT_EQ(chosen("组合框3"), 2);
    go(103);
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(chosen("组合框1"), 57); // Ctrl键
    EXPECT_EQ(chosen("组合框2"), 10); // A键
    EXPECT_EQ(chosen("组合框4"), -1);
    go(104);
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(text("编辑框12"), "北京市海淀区");
  });
}

TEST_F(CommandEditorTest, KeyCodesShowTheirEntriesTheEmptyOneOrNone) {
  // Three kinds of code in one record: 0x30 is a listed key, 0 selects the empty entry 87, and -1
  // means no key and selects nothing.
  start({{3, "键零", "", 0, 0, 0, 0x30, 0, -1}});
  edit([&](ui::Window&) {
    click("按钮9");
    EXPECT_EQ(chosen("组合框1"), 0) << "键0";
    EXPECT_EQ(chosen("组合框2"), 87) << "code 0 is the empty last entry";
    EXPECT_EQ(chosen("组合框4"), -1);
  });
}

TEST_F(CommandEditorTest, AddsAKeyCommandWithNoKeyInTheBoxesLeftEmpty) {
  start();
  edit([&](ui::Window&) {
    type("编辑框2", "保存全部");
    showPage(3);
    pick("组合框1", 57);
    // Letters start at entry 10, so S, the 19th, is 10 + 18 = 28, and its code is 0x41 + 18 =
    // 0x53. The third box is left alone and is stored as -1.
    pick("组合框2", 28); // S键
    click("按钮10");
    EXPECT_EQ(lastMessage(), "添加成功！");
    EXPECT_EQ(ordinalShown(), "序    号：    100/100");
    EXPECT_EQ(text("编辑框2"), "保存全部");
  });
  EXPECT_EQ(stored(100), (CommandRecord{3, "保存全部", "", 0, 0, 0, 0x11, 0x53, -1}));
}

TEST_F(CommandEditorTest, AddRefusalsInTheirOrder) {
  start(kOwnCommands);
  // Each case breaks one rule and expects its own message. The phrase is checked before the page's
  // field: the duplicate has an empty path too, yet the duplicate is what gets reported.
  struct Case {
    int page;
    std::string phrase;
    std::string field; // the page's own box
    ui::Notice expected;
  } cases[] = {
      {0, "", "", {"请输入语音命令！"}},
      {4, "  \u3000 ", "x", {"请输入语音命令！"}},
      {4, "！？。...", "x", {"语音命令要有能说出来的文字，不能只有标点符号！"}},
      {4, std::string(10000, 'a'), "x", {"语音命令太长了，最多100个字！"}},
      {0, "打开文档", "", {"“打开文档”已经被使用,请换成其他文字!", ui::kIconStop, "命令重复:"}},
      {0, "新的", "", {"无文件路径！"}},
      {1, "新的", "", {"无网址！"}},
      {1, "新的", "www.example.com", {"网址“www.example.com”缺少开头的“http://”或“https://”！"}},
      {4, "新的", "", {"无代称文字！"}},
      {5, "新的", "x", {"未经软件作者允许，内置命令不能添加！"}},
  };
  // Indexed by page. Pages 2 and 3 have no single text box and no case here uses them, so their
  // names are empty.
  const char* boxes[] = {"编辑框3", "编辑框10", "", "", "编辑框12", "编辑框11"};
  edit([&](ui::Window&) {
    // Shows record 2, so that the ordinal checked after every refusal differs from the one the
    // editor opens with.
    click("按钮8");
    for (const auto& c : cases) {
      showPage(c.page);
      type("编辑框2", c.phrase);
      type(boxes[c.page], c.field);
      click("按钮10");
      const auto& shown = toolkit.dialogs().messageBoxes.back();
      // A case without a title means the default one, so the default is turned into an empty
      // string before the two notices are compared.
      EXPECT_EQ(ui::Notice(shown.text, shown.flags, shown.title == ui::kDefaultMessageTitle ? "" : shown.title),
                c.expected)
          << c.phrase.substr(0, 20);
      // What the user typed stays, and so does the record shown.
      EXPECT_EQ(text("编辑框2"), c.phrase);
      EXPECT_EQ(text(boxes[c.page]), c.field);
      EXPECT_EQ(page(), c.page);
      EXPECT_EQ(ordinalShown(), "序    号：    2/104");
    }
  });
  EXPECT_EQ(recordCount(), 104);
}

TEST_F(CommandEditorTest, ClickPositionsMustBeNumbersOnTheScreen) {
  start();
  edit([&](ui::Window&) {
    type("编辑框2", "点右下角");
    showPage(2);
    // The fake screen is 1280 by 800 and positions count from 0, so 1279 and 799 are the last
    // valid values. The first refused x is 1280, and the corner itself is accepted further down.
    for (auto [x, y, expected] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"abc", "10", "横坐标和纵坐标要填整数！"},
             {"", "10", "横坐标和纵坐标要填整数！"},
             {"1280", "10", "坐标（1280, 10）不在屏幕上：横坐标应在0到1279之间，纵坐标应在0到799之间！"},
             {"5", "-1", "坐标（5, -1）不在屏幕上：横坐标应在0到1279之间，纵坐标应在0到799之间！"},
         }) {
      type("编辑框4", x);
      type("编辑框5", y);
      click("按钮10");
      EXPECT_EQ(lastMessage(), expected) << x << "," << y;
    }
    type("编辑框4", "1279");
    type("编辑框5", "799");
    pick("组合框3", 1);
    click("按钮10");
    EXPECT_EQ(lastMessage(), "添加成功！");
  });
  EXPECT_EQ(stored(100), (CommandRecord{2, "点右下角", "", 1279, 799, 1}));
}

TEST_F(CommandEditorTest, TypedTextsAreStoredAsTheyStand) {
  start();
  // Holds characters a shell would act on: quotes, a substitution, backticks, a pipe and an
  // ampersand. They have to survive the way into the library and out again to the shell when the
  // phrase is spoken.
  const std::string path = "/tmp/a b/\"引号\" $(rm -rf ~); `x` | y & z";
  edit([&](ui::Window&) {
    type("编辑框2", "打开怪文件");
    showPage(0);
    type("编辑框3", path);
    click("按钮10");
    EXPECT_EQ(lastMessage(), "添加成功！");
    type("编辑框2", "打开首页");
    showPage(1);
    click("按钮10"); // the untouched "http://"
    EXPECT_EQ(lastMessage(), "添加成功！");
  });
  EXPECT_EQ(stored(100).执行, path);
  EXPECT_EQ(stored(101).执行, "http://");
  startControl();
  say("打开怪文件");
  EXPECT_EQ(fakes.shell.opened, (std::vector<std::string>{path})) << "the path goes to the shell as one argument";
  EXPECT_TRUE(fakes.shell.ran.empty());
}

TEST_F(CommandEditorTest, ModifyWritesThePageShownButNeverTheType) {
  start(kOwnCommands);
  edit([&](ui::Window&) {
    type("编辑框9", "104");
    click("按钮3");
    type("编辑框2", "写新地址");
    // Record 104 has type 4, but the path page is in front when Modify is clicked. The text is
    // taken from that page while the type stays 4, and the editor turns back to the record's own
    // page.
    showPage(0);
    type("编辑框3", "/srv");
    click("按钮11");
    EXPECT_EQ(lastMessage(), "修改成功！");
    EXPECT_EQ(page(), 4) << "the record keeps its type";

    showPage(4);
    type("编辑框12", "");
    // An empty field is refused, so the record still holds "/srv" from the Modify before, as the
    // check after the session shows.
    click("按钮11");
    EXPECT_EQ(toolkit.dialogs().messageBoxes.back().flags, ui::kIconQuestion);
    EXPECT_EQ(lastMessage(), "请问代称什么文字？");
    EXPECT_EQ(text("编辑框12"), "") << "what the user typed stays";

    click("按钮4"); // a built-in: its phrase can change
    type("编辑框2", "显示全部命令");
    click("按钮11");
    EXPECT_EQ(lastMessage(), "修改成功！");
  });
  EXPECT_EQ(stored(104), (CommandRecord{4, "写新地址", "/srv"}));
  EXPECT_EQ(stored(1).语音命令, "显示全部命令");
  EXPECT_EQ(stored(1).命令类型, 5);
}

TEST_F(CommandEditorTest, AModifyIsAllOrNothing) {
  start(kOwnCommands);
  edit([&](ui::Window&) {
    type("编辑框9", "102");
    click("按钮3");
    // Another program holds the library while the user modifies.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "命令库.vdb").c_str(), &holder), SQLITE_OK);
    // An exclusive transaction on a second connection keeps the program's connection from writing,
    // so Modify fails as it would with another program at work.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    type("编辑框2", "点两下");
    type("编辑框4", "10");
    click("按钮11");
    EXPECT_EQ(lastMessage(), "修改失败！\n命令库文件正被其他程序使用，请稍后再试。");
    EXPECT_EQ(text("编辑框2"), "点两下");
    // The lock has to go before the session ends, because stored() reads the same file afterwards.
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
  });
  EXPECT_EQ(stored(102), kOwnCommands[2]);
}

TEST_F(CommandEditorTest, ModifyAndDeleteActOnTheRecordShownWhereverTheCursorWent) {
  start(kOwnCommands);
  edit([&](ui::Window&) {
    type("编辑框9", "101");
    click("按钮3");
    // The cursor now stands on 5 while the editor shows 101. Modify must go by the record shown,
    // or it would overwrite a shipped command.
    program->state().library.goTo(5); // as a recognized phrase moves it
    type("编辑框2", "打开例子");
    click("按钮11");
    EXPECT_EQ(lastMessage(), "修改成功！");
    EXPECT_EQ(ordinalShown(), "序    号：    101/104");

    type("编辑框2", "打开文档"); // a duplicate: the cursor stays on record 100
    click("按钮10");
    type("编辑框10", "https://example.org");
    // The refused Add left the phrase of record 100 in the box, and Modify stores it: 101 ends up
    // with the same wording as 100, and record 100 itself is untouched.
    click("按钮11");
    EXPECT_EQ(lastMessage(), "修改成功！");
  });
  EXPECT_EQ(stored(100), kOwnCommands[0]);
  EXPECT_EQ(stored(101), (CommandRecord{1, "打开文档", "https://example.org"}));
  EXPECT_EQ(stored(5).语音命令, phrase(5));
}

TEST_F(CommandEditorTest, DeleteAsksAndThenShowsTheRecordInItsPlace) {
  start(kOwnCommands);
  edit([&](ui::Window&) {
    type("编辑框9", "99");
    click("按钮3");
    click("按钮1");
    EXPECT_EQ(lastMessage(), "100号以前的命令不能删除！");

    // One step on from 99 is record 100, the first that may be deleted.
    click("按钮8");
    toolkit.dialogs().answers = {ui::kAnswerNo};
    click("按钮1");
    ASSERT_GE(toolkit.dialogs().messageBoxes.size(), 2u);
    // Answering No brings a second message, so the question is the last but one in the list.
    const auto& question = toolkit.dialogs().messageBoxes.end()[-2];
    EXPECT_EQ(question.text, "您确定删除吗?");
    EXPECT_EQ(question.flags, ui::kYesNo | ui::kIconQuestion);
    EXPECT_EQ(question.title, "请问:");
    EXPECT_EQ(lastMessage(), "您取消了删除!");
    EXPECT_EQ(toolkit.dialogs().messageBoxes.back().title, "提示:");

    click("按钮1"); // yes: record 100 goes, 101 moves up
    EXPECT_EQ(ordinalShown(), "序    号：    100/103");
    EXPECT_EQ(text("编辑框2"), "打开网站");
    EXPECT_EQ(page(), 1);
    // A Modify right after the delete shows that the editor has taken over the new record 100 and
    // does not write to a position it remembered from before.
    type("编辑框2", "打开网站二");
    click("按钮11");

    // Of the 103 records left, the last is deleted. Nothing can move up into its place, so the
    // editor steps back to 102.
    click("按钮9");
    click("按钮1"); // the last one: the new last is shown
    EXPECT_EQ(ordinalShown(), "序    号：    102/102");
    EXPECT_EQ(text("编辑框2"), "复制全部");
  });
  EXPECT_EQ(recordCount(), 102);
  EXPECT_EQ(stored(100).语音命令, "打开网站二") << "the modify after the delete wrote the record shown";
  EXPECT_EQ(stored(99).语音命令, phrase(99));
}

TEST_F(CommandEditorTest, AKeyCodeOffTheListShowsNoKeyAndStaysUnlessAKeyIsPicked) {
  start({{3, "怪键", "", 0, 0, 0, 0x07, 0xFF, -1}, {3, "普通键", "", 0, 0, 0, 0x41, 0x42, 0x43}});
  edit([&](ui::Window&) {
    click("按钮9");
    // Coming from a record whose boxes all show keys, the editor has to clear them: 0x07 and 0xFF
    // are not in the list, and old selections left standing would look like the record's own.
    click("按钮7"); // from a record with three keys to the one with unknown codes
    EXPECT_EQ(chosen("组合框1"), -1);
    EXPECT_EQ(chosen("组合框2"), -1);
    EXPECT_EQ(chosen("组合框4"), -1);
    type("编辑框2", "怪键二");
    pick("组合框2", 11); // B键
    click("按钮11");
    EXPECT_EQ(lastMessage(), "修改成功！");
  });
  // Only the box the user picked from is written. 0x07 stays although its box showed nothing, 0xFF
  // becomes 0x42 for B, and -1 remains no key.
  EXPECT_EQ(stored(100), (CommandRecord{3, "怪键二", "", 0, 0, 0, 0x07, 0x42, -1}));
}

TEST_F(CommandEditorTest, LiveCoordinatesFollowThePointerUntilAltZ) {
  start();
  fakes.input.pointer = {640, 400};
  edit([&](ui::Window& w) {
    showPage(2);
    auto& timer = w.get<ui::Timer>("时钟1");
    EXPECT_FALSE(timer.isRunning());
    click("按钮5");
    EXPECT_EQ(w.get("按钮5").caption(), "按Alt + Z键停止(&Z)");
    EXPECT_EQ(timer.interval(), 100);
    // The fake timer fires only when told to, so each tick copies the pointer's position of that
    // moment into the two boxes.
    timer.tick();
    EXPECT_EQ(text("编辑框4"), "640");
    fakes.input.pointer = {12, 34};
    timer.tick();
    EXPECT_EQ(text("编辑框5"), "34");
    toolkit.pressKey(w, {.key = 'Z', .alt = true});
    EXPECT_EQ(w.get("按钮5").caption(), "实时显示坐标(&Z)");
    EXPECT_FALSE(timer.isRunning());
    // Stopping leaves the coordinates of the last tick in the boxes, ready to be added.
    EXPECT_EQ(text("编辑框4"), "12");
  });
}

TEST_F(CommandEditorTest, BrowseFavouritesAndHelp) {
  start();
  edit([&](ui::Window&) {
    // One answer for two clicks: the second finds none left, which counts as a cancelled dialog,
    // and the path stays.
    toolkit.dialogs().fileAnswers = {std::string("/opt/程序/工具 1")};
    click("按钮2");
    EXPECT_EQ(text("编辑框3"), "/opt/程序/工具 1");
    click("按钮2"); // cancelled
    EXPECT_EQ(text("编辑框3"), "/opt/程序/工具 1");
    click("按钮6");
    EXPECT_EQ(fakes.shell.opened, (std::vector<std::string>{"/home/user/Favorites"}));
    click("按钮12");
    EXPECT_EQ(fakes.shell.helpPages, (std::vector<std::string>{"编辑命令"}));
  });
}

TEST_F(CommandEditorTest, WhileDigitDictationHasTheLibraryClosedTheEditorSaysSo) {
  start();
  orvanta::SettingsFile settings(folder.path());
  settings.write(orvanta::settings::kDigitRangeStart, 1);
  settings.write(orvanta::settings::kDigitRangeEnd, 9);
  settings.write(orvanta::settings::kDigitRangeStep, 1);
  // This handler serves the range window that the tick opens; edit() then puts its own in its
  // place.
  toolkit.onModal = [](ui::Window&) {}; // the range window, closed as it is
  window().get<ui::CheckBox>("专录数字选择框").userClick();
  edit([](ui::Window&) {});
  EXPECT_FALSE(opened);
  EXPECT_EQ(lastMessage(), "正在专录数字，命令库暂时关闭：请先取消“专录数字”，再编辑命令。");
}

TEST_F(CommandEditorTest, NewCommandsWorkAsSoonAsTheEditorCloses) {
  start();
  // Listening starts before the command exists, so the new phrase must be handed to a recognizer
  // that is already running.
  startControl();
  edit([&](ui::Window&) {
    type("编辑框2", "保存全部");
    showPage(3);
    pick("组合框1", 57);
    pick("组合框2", 28);
    click("按钮10");
    EXPECT_EQ(listLines().size(), 99u) << "the list changes when the editor closes";
  });
  ASSERT_EQ(listLines().size(), 100u);
  EXPECT_EQ(listLines().back(), "[保存全部]");
  EXPECT_EQ(recognizer.phrases, listenedFor());
  // Record 100 is index 99 here, since this container counts from 0.
  EXPECT_EQ(recognizer.phrases.at(99), "保存全部");
  say("保存全部");
  EXPECT_EQ(fakes.input.keyPresses.back(), (std::vector<int>{0x11, 0x53}));
  EXPECT_EQ(listLines().size(), 100u) << "saying it does not change the list";
}

TEST_F(CommandEditorTest, ADeletedCommandIsGoneAtOnce) {
  start(kOwnCommands);
  startControl();
  edit([&](ui::Window&) {
    type("编辑框9", "100");
    click("按钮3");
    click("按钮1");
  });
  EXPECT_EQ(listLines().size(), 103u);
  // Records move up after the delete: "打开网站" was 101 and is now the 100th line. Saying it opens
  // its own address, so list, phrases and library have moved together.
  EXPECT_EQ(listLines()[99], "[打开网站]");
  say("打开网站");
  EXPECT_EQ(fakes.shell.opened, (std::vector<std::string>{"https://example.com"}));
}

TEST_F(CommandEditorTest, APhraseThatSoundsLikeAnotherIsSavedOnlyWhenTheUserSaysSo) {
  // Tells the fake checker which stored phrase to report for a given new one, so the test does not
  // depend on real pronunciation.
  phraseChecker.soundAlikes["选中全部了"] = "选中全部";
  start();
  auto& dialogs = toolkit.dialogs();
  edit([&](ui::Window&) {
    type("编辑框2", "选中全部了");
    showPage(4);
    type("编辑框12", "x");
    dialogs.answers = {ui::kAnswerNo};
    click("按钮10");
    const auto& asked = dialogs.messageBoxes.back();
    EXPECT_EQ(asked.text, "“选中全部了”听起来和已有的命令“选中全部”太像，说的时候可能被听成别的命令。\n仍然保存吗？");
    EXPECT_EQ(asked.flags, ui::kYesNo | ui::kIconQuestion);
    EXPECT_EQ(asked.title, "询问:");
    EXPECT_EQ(dialogs.messageBoxes.size(), 1u) << "no further message after No";
    EXPECT_EQ(text("编辑框2"), "选中全部了") << "what the user typed stays";
    EXPECT_EQ(recordCount(), 99);

    // The same click with nothing retyped: the warning is only a question, and Yes lets the phrase
    // be saved.
    dialogs.answers = {ui::kAnswerYes};
    click("按钮10");
    EXPECT_EQ(lastMessage(), "添加成功！");
  });
  EXPECT_EQ(recordCount(), 100);
  EXPECT_EQ(stored(100).语音命令, "选中全部了");
  EXPECT_EQ(phraseChecker.lastInUse.size(), 99u) << "checked against the whole library";
  EXPECT_EQ(phraseChecker.prepares, 1) << "loaded while the user types";
  EXPECT_EQ(phraseChecker.releases, 1) << "what the checks read is let go when the editor closes";
}

TEST_F(CommandEditorTest, TheWarningNamesWhatCannotBeSaidAndWhatASayingWasHeardAs) {
  // Two further findings of the checker, each with its own wording: words that cannot be spoken at
  // all, and a phrase that was heard as another when it was tried out.
  phraseChecker.unsayable["打开 Photoshopx 䶵"] = {"photoshopx", "䶵"};
  phraseChecker.heardAs["打开浏览器吧"] = "打印文档";
  start();
  struct Case {
    const char* phrase;
    const char* warning;
  };
  edit([&](ui::Window&) {
    for (const auto& c : {
             Case{"打开 Photoshopx 䶵", "语音识别读不出“photoshopx”、“䶵”，“打开 Photoshopx 䶵”将不能用语音执行。\n仍然保存吗？"},
             Case{"打开浏览器吧", "“打开浏览器吧”听起来像已有的命令“打印文档”：试着念出“打开浏览器吧”，被听成了“打印文档”。\n"
                                  "仍然保存吗？"},
         }) {
      type("编辑框2", c.phrase);
      showPage(0);
      type("编辑框3", "/usr/bin/gimp");
      // No is queued anew for each case, so neither phrase is saved and both are judged against
      // the same 99 commands.
      toolkit.dialogs().answers = {ui::kAnswerNo};
      click("按钮10");
      EXPECT_EQ(lastMessage(), c.warning) << c.phrase;
    }
  });
  EXPECT_EQ(recordCount(), 99);
}

TEST_F(CommandEditorTest, OnlyANewWordingIsCheckedAndNotAgainstItsOwnRecord) {
  start(kOwnCommands);
  // An entry that matches its own phrase would raise the question if Modify checked an unchanged
  // wording; the empty `checked` list shows that it does not.
  phraseChecker.soundAlikes["打开网站"] = "打开网站"; // would flag any record holding it
  phraseChecker.soundAlikes["复制所有"] = "复制全部";
  edit([&](ui::Window&) {
    type("编辑框9", "101");
    click("按钮3");
    type("编辑框10", "https://example.org"); // the phrase stays as stored
    click("按钮11");
    EXPECT_EQ(lastMessage(), "修改成功！");
    EXPECT_TRUE(phraseChecker.checked.empty());

    type("编辑框9", "103");
    click("按钮3");
    // The new wording sounds like the one it replaces. Since the record's own phrase is left out
    // of the comparison, the change is saved without a question.
    type("编辑框2", "复制所有");
    click("按钮11");
    EXPECT_EQ(phraseChecker.checked, (std::vector<std::string>{"复制所有"}));
    EXPECT_EQ(std::count(phraseChecker.lastInUse.begin(), phraseChecker.lastInUse.end(), "复制全部"), 0)
        << "the record's own phrase is no other phrase";
    EXPECT_EQ(lastMessage(), "修改成功！");
  });
  EXPECT_EQ(stored(101).执行, "https://example.org");
  EXPECT_EQ(stored(103).语音命令, "复制所有");
}
