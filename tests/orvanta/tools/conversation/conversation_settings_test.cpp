/*
 * Checks how the conversation table is kept in a GBK encoded ini file and edited in a modal
 * window. The loader turns a count and numbered keys into pairs; the window shows them as rows,
 * and its buttons change only the rows until closing writes the whole table back, numbered afresh.
 * The default answer goes its own way: a separate button stores it at once. Most tests write a
 * file, act in the window through a script, then read the file again after the close.
 */
#include "common/gbk.h"
#include "orvanta/tools/conversation/conversation_settings_window.h"
#include "orvanta/tools/conversation/conversation_settings_window_design.h"
#include "orvanta/tools/conversation/conversation_table.h"
#include "orvanta/tools/conversation/conversation_window_design.h"
#include "tests/support/temp_folder.h"
#include "ui/fake/fake_toolkit.h"

#include <fstream>
#include <gtest/gtest.h>

using orvanta::ConversationPair;
using orvanta::SettingsFile;
namespace settings = orvanta::settings;

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Pairs = std::vector<ConversationPair>;

class ConversationSettingsTest : public ::testing::Test {
protected:
  // Binary mode keeps the line ends as written, so a test can compare the file's exact text.
  void writeFile(const std::string& text) { std::ofstream(folder / "参数.ini", std::ios::binary) << common::utf8ToGbk(text); }
  std::string fileText() {
    std::ifstream in(folder / "参数.ini", std::ios::binary);
    return common::gbkToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // Opens the window, lets the user act in it, and returns when it has closed.
  void openAndDo(std::function<void(ui::Window&)> user) {
    toolkit.onModal = std::move(user);
    auto owner = toolkit.createWindow(orvanta::conversationWindowDesign());
    orvanta::ConversationSettingsWindow(toolkit, settings).open(*owner);
    toolkit.runPending();
  }
  static ui::ReportList& table(ui::Window& w) { return w.get<ui::ReportList>("超级列表框1"); }
  // The texts come in the order in which the boxes were shown, and some tests count on that order.
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    for (const auto& box : toolkit.dialogs().messageBoxes) texts.push_back(box.text);
    return texts;
  }

  // The folder comes first because settings is built from its path.
  testing_support::TempFolder folder;
  SettingsFile settings{folder.path()};
  ui::FakeToolkit toolkit;
};

} // namespace

TEST(ConversationTable, LoadsTheCountedPairsWithinTheCap) {
  struct Case {
    const char* count;
    size_t pairs;
  };
  // The count is read as a number and cut to a whole one: 2.9 gives 2, text or nothing gives 0, a
  // negative count gives 0, and 1e9 stops at the cap of 1000.
  for (Case c : {Case{"2.9", 2}, Case{"-1", 0}, Case{"abc", 0}, Case{"", 0}, Case{"1e9", 1000}, Case{"3", 3}}) {
    SCOPED_TRACE(c.count);
    testing_support::TempFolder folder;
    SettingsFile settings(folder.path());
    std::ofstream(folder / "参数.ini", std::ios::binary)
        << common::utf8ToGbk(std::string("[总计]\r\n数目=") + c.count + "\r\n[我问]\r\n1=你好\r\n2=\r\n[机答]\r\n2=二\r\n");
    Pairs pairs = orvanta::loadConversationPairs(settings);
    ASSERT_EQ(pairs.size(), c.pairs);
    if (c.pairs >= 2) {
      // A key that is absent, such as the first answer, and a key with nothing after the sign,
      // such as the second question, both load as empty text and still keep their place in the
      // table.
      EXPECT_EQ(pairs[0], (ConversationPair{"你好", ""}));
      EXPECT_EQ(pairs[1], (ConversationPair{"", "二"}));
    }
    if (c.pairs == 3) {
      // The count alone decides the number of pairs, so a third pair without keys is an empty
      // pair.
      EXPECT_EQ(pairs[2], (ConversationPair{"", ""}));
    }
  }
}

TEST_F(ConversationSettingsTest, DesignAsDrawn) {
  ui::Window w(orvanta::conversationSettingsWindowDesign());
  EXPECT_EQ(w.caption(), "设置对话");
  EXPECT_EQ(w.rect(), (ui::Rect{168, 144, 356, 276}));
  EXPECT_EQ(table(w).columnWidths(), (std::vector<int>{110, 220}));
  EXPECT_EQ(table(w).columns(), (std::vector<std::string>{"我说", "机答"}));
  EXPECT_EQ(table(w).rect(), (ui::Rect{8, 8, 336, 128}));
  EXPECT_EQ(w.get("按钮1").caption(), "添加");
  EXPECT_EQ(w.get("按钮3").caption(), "删除");
  EXPECT_EQ(w.get("按钮6").caption(), "确定");
  for (const char* box : {"编辑框1", "编辑框2", "编辑框4"}) {
    EXPECT_EQ(w.get(box).textColour(), 0xFF0000) << box;
    EXPECT_EQ(w.get(box).textStyle().face, "宋体") << box;
    EXPECT_EQ(w.get(box).textStyle().pixelHeight, 14) << box;
  }
}

TEST_F(ConversationSettingsTest, WithNoTableClosingAtOnceStoresACountOfNothing) {
  openAndDo([](ui::Window& w) {
    EXPECT_TRUE(table(w).rows().empty());
    EXPECT_EQ(w.get<ui::EditBox>("编辑框4").text(), "");
  });
  EXPECT_EQ(toolkit.modalWindows, (std::vector<std::string>{"conversation settings window"}));
  // Closing writes the table even if nothing was touched; with no rows only the count is written.
  EXPECT_EQ(fileText(), "[总计]\r\n数目=0\r\n");
}

TEST_F(ConversationSettingsTest, DeletedAndAddedRowsAreStoredRenumberedOnClose) {
  std::string text = "[总计]\r\n数目=5\r\n[我问]\r\n";
  for (int i = 1; i <= 5; ++i) text += std::to_string(i) + "=问" + std::to_string(i) + "\r\n";
  text += "[机答]\r\n";
  for (int i = 1; i <= 5; ++i) text += std::to_string(i) + "=答" + std::to_string(i) + "\r\n";
  writeFile(text + "默认=请再说一遍\r\n");

  openAndDo([](ui::Window& w) {
    ASSERT_EQ(table(w).rows().size(), 5u);
    EXPECT_EQ(table(w).rows()[1], (std::vector<std::string>{"问2", "答2"}));
    EXPECT_EQ(w.get<ui::EditBox>("编辑框4").text(), "请再说一遍");
    // Rows count from 0 while the file's keys count from 1, so this is pair 2.
    table(w).select(1);
    w.get("按钮3").click();
    // The selection is dropped after deleting, because row 1 is now the former third pair.
    EXPECT_EQ(table(w).selection(), -1) << "a second press must not delete the next row";
    // Added twice with the same inputs: two identical rows.
    w.get<ui::EditBox>("编辑框1").setText("你是谁");
    w.get<ui::EditBox>("编辑框2").setText("我是你的电脑");
    w.get("按钮1").click();
    w.get("按钮1").click();
    // The inputs stay filled after adding, which is how the second press adds the same pair again.
    EXPECT_EQ(w.get<ui::EditBox>("编辑框1").text(), "你是谁");
    // A changed default answer without "确定" is not stored.
    w.get<ui::EditBox>("编辑框4").setText("没保存");
  });
  // Five rows less one plus two make six, and the numbers close up: the third pair is now stored
  // under key 2.
  EXPECT_EQ(orvanta::loadConversationPairs(settings),
            (Pairs{{"问1", "答1"}, {"问3", "答3"}, {"问4", "答4"}, {"问5", "答5"}, {"你是谁", "我是你的电脑"},
                   {"你是谁", "我是你的电脑"}}));
  // The old default answer survives the rewriting of the table, although its key stands in the
  // same section as the answers.
  EXPECT_EQ(settings.read(settings::kDefaultAnswer), "请再说一遍");
  EXPECT_TRUE(messages().empty());
}

TEST_F(ConversationSettingsTest, ConfirmStoresTheDefaultAnswerAtOnce) {
  openAndDo([this](ui::Window& w) {
    w.get<ui::EditBox>("编辑框4").setText("我没听懂");
    w.get("按钮6").click();
    // Read while the window is still open, so the button itself must have stored it; the check
    // after the close shows that writing the table does not lose it.
    EXPECT_EQ(settings.read(settings::kDefaultAnswer), "我没听懂");
  });
  EXPECT_EQ(settings.read(settings::kDefaultAnswer), "我没听懂");
}

TEST_F(ConversationSettingsTest, DeleteWithNothingSelectedSaysSoAndKeepsTheRows) {
  writeFile("[总计]\r\n数目=1\r\n[我问]\r\n1=你好\r\n");
  openAndDo([](ui::Window& w) {
    w.get("按钮3").click();
    EXPECT_EQ(table(w).rows().size(), 1u);
  });
  EXPECT_EQ(messages(), (std::vector<std::string>{"请先在列表中选中要删除的一组对话。"}));
  // The refused delete must not stop the close from storing the one row.
  EXPECT_EQ(orvanta::loadConversationPairs(settings), (Pairs{{"你好", ""}}));
}

TEST_F(ConversationSettingsTest, LineBreaksBecomeBlanksAndAQuestionTooLongToSayIsNotAdded) {
  std::string tooLong;
  // Far beyond the limit of 100 that the message names.
  for (int k = 0; k < 10000; ++k) tooLong += "问";
  openAndDo([&tooLong](ui::Window& w) {
    w.get<ui::EditBox>("编辑框1").setText(tooLong);
    w.get<ui::EditBox>("编辑框2").setText("答");
    w.get("按钮1").click();
    EXPECT_TRUE(table(w).rows().empty());
    // An ini value ends with its line, so a break would cut the text. Each break character becomes
    // one blank: \r\n gives two, a lone \n gives one.
    w.get<ui::EditBox>("编辑框1").setText("你\r\n好");
    w.get<ui::EditBox>("编辑框2").setText("第一行\n第二行");
    w.get("按钮1").click();
    EXPECT_EQ(table(w).rows(), (Rows{{"你  好", "第一行 第二行"}})) << "the row shows what the file will hold";
  });
  // Only the question that was too long brings a message; the pair with breaks is changed and
  // added silently.
  EXPECT_EQ(messages(), (std::vector<std::string>{"说的话太长了，最多100个字！"}));
  EXPECT_EQ(orvanta::loadConversationPairs(settings), (Pairs{{"你  好", "第一行 第二行"}}));
}

TEST_F(ConversationSettingsTest, NoRowIsAddedBeyondTheCap) {
  // The count alone fills the table with empty pairs up to the cap, so the next row is the first
  // one too many.
  writeFile("[总计]\r\n数目=" + std::to_string(orvanta::kMaxConversationPairs) + "\r\n");
  openAndDo([](ui::Window& w) { w.get("按钮1").click(); });
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(settings.read(settings::kConversationPairs), orvanta::kMaxConversationPairs);
}

TEST_F(ConversationSettingsTest, ATableThatCannotBeWrittenIsToldAndTheFileStaysWhole) {
  writeFile("[总计]\r\n数目=1\r\n[我问]\r\n1=你好\r\n");
  const std::string before = fileText();
  // Only reading is left, so the window can still load the table while both later writes fail.
  std::filesystem::permissions(folder / "参数.ini", std::filesystem::perms::owner_read);
  openAndDo([](ui::Window& w) {
    // The added row makes the table differ from the file, so an unchanged file shows that nothing
    // was partly written.
    w.get("按钮1").click();
    w.get("按钮6").click();
  });
  EXPECT_EQ(fileText(), before);
  ASSERT_EQ(messages().size(), 2u);
  // The default answer fails at its button and the table only at the close, which gives this
  // order.
  EXPECT_NE(messages()[0].find("默认回答没有保存"), std::string::npos);
  EXPECT_NE(messages()[1].find("对话表没有保存"), std::string::npos);
}
