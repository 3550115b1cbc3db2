// The menu "系统帮助", "万年双历" and "Quenwick" of the whole program on fakes: our help pages,
// the project's page and the feedback mail open through the shell, never a real browser.

#include "orvanta/tools/help/help_pages.h"
#include "tests/orvanta/voice_fixture.h"

#include <fstream>

namespace orvanta {
namespace {

using testing_support::VoiceTest;

class HelpMenuTest : public VoiceTest {
protected:
  // Goes through the main window's menu, so start() has to run before the first call.
  void choose(const char* item) { window().menuItem(item).choose(); }
};

TEST(HelpPages, PercentEncodingKeepsOnlyUnreservedCharacters) {
  // Encoding works on bytes, not characters: "软" is the three UTF-8 bytes E8 BD AF and becomes
  // three escapes with uppercase hex digits. A line break keeps both its CR and its LF.
  const std::pair<const char*, const char*> cases[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"}, {"a b", "a%20b"}, {"\r\n", "%0D%0A"}, {"?&=%#+", "%3F%26%3D%25%23%2B"},
      {"软", "%E8%BD%AF"},               {"", ""},
  };
  for (const auto& [text, encoded] : cases) EXPECT_EQ(percentEncoded(text), encoded) << text;
}

// The subject is spelled out as escapes, while the expected body is built with percentEncoded
// itself. An encoding mistake in the body would therefore show in the encoding test above and not
// here.
TEST(HelpPages, TheFeedbackMailHasTheSubjectAndABodyWithThreeNumberedLines) {
  EXPECT_EQ(feedbackMail("me@example.org"),
            "mailto:me@example.org?subject=%E8%BD%AF%E4%BB%B6%E7%94%A8%E6%88%B7%E6%84%8F%E8%A7%81%E5%8F%8D%E9%A6%88&body=" +
                percentEncoded("Orvanta 的作者您好！\r\n我使用 Orvanta 以后，有以下意见和建议：\r\n1.\r\n2.\r\n3.\r\n"));
}

TEST_F(HelpMenuTest, TheGuideAndTheFiveDemonstrationsOpenOurHelpPages) {
  start();
  for (const char* item : {"使用说明", "下载解压", "安装引擎", "软件设置", "添加命令", "效果演示"}) choose(item);
  // The pages are compared in the order of the choices, so each item is tied to its own page, for
  // example "下载解压" to "下载安装".
  EXPECT_EQ(fakes.shell.helpPages,
            (std::vector<std::string>{"软件概述", "下载安装", "安装指南", "模式与设置", "编辑命令", "开始控制"}));
  EXPECT_TRUE(fakes.shell.opened.empty());
  EXPECT_TRUE(messageTexts().empty());
}

TEST(HelpPages, EveryHelpPageTheMenuOpensShipsInTheProgramFolder) {
  // The topics are listed by hand. A topic added to HelpTopic has to be added here too, or its
  // page goes unchecked.
  for (HelpTopic topic : {HelpTopic::Overview, HelpTopic::Unpacking, HelpTopic::InstallingEngines, HelpTopic::Settings,
                          HelpTopic::AddingCommands, HelpTopic::Demonstration}) {
    const std::string file = "help/" + std::string(helpPageName(topic)) + ".htm";
    EXPECT_TRUE(std::ifstream(std::filesystem::path(ORVANTA_PROGRAM_DIR) / file)) << file;
  }
}

TEST_F(HelpMenuTest, AHelpPageThatCannotBeOpenedIsTold) {
  start();
  // The shell now reports failure, and the one message has to name the page that did not open.
  fakes.shell.succeeds = false;
  choose("使用说明");
  ASSERT_EQ(messageTexts().size(), 1u);
  EXPECT_NE(messageTexts()[0].find("软件概述"), std::string::npos);
}

TEST_F(HelpMenuTest, UpdateCheckAndWebsiteOpenTheProjectPageOfTheSettings) {
  start();
  choose("升级检测");
  choose("官方网站");
  ASSERT_EQ(fakes.shell.opened.size(), 2u);
  EXPECT_EQ(fakes.shell.opened[0], settings::kProjectPage.fallback);
  EXPECT_EQ(fakes.shell.opened[1], settings::kProjectPage.fallback);
  // The setting changes while the program runs, and the next choice already uses it, so the
  // address has to be read at each choice and not kept from the start.
  program->mainWindow().settings().write(settings::kProjectPage, "https://example.com/orvanta");
  choose("官方网站");
  EXPECT_EQ(fakes.shell.opened.back(), "https://example.com/orvanta");
  fakes.shell.succeeds = false;
  choose("升级检测");
  ASSERT_EQ(messageTexts().size(), 1u);
  EXPECT_NE(messageTexts()[0].find("https://example.com/orvanta"), std::string::npos);
}

TEST_F(HelpMenuTest, FeedbackOpensAMailToTheAddressOfTheSettings) {
  start();
  program->mainWindow().settings().write(settings::kFeedbackAddress, "me@example.org");
  choose("意见反馈");
  EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{feedbackMail("me@example.org")});
}

TEST_F(HelpMenuTest, QuenwickStartsByItsFullPathOrTheUserIsToldItIsMissing) {
  start();
  // The test folder holds no such file yet, so the message gives the full path that was looked for
  // and the shell is not asked to run anything.
  choose("Quenwick");
  ASSERT_EQ(messageTexts().size(), 1u);
  EXPECT_NE(messageTexts()[0].find((folder / "Quenwick").string()), std::string::npos);
  EXPECT_TRUE(fakes.shell.ran.empty());

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next choice. It gets no execute permission, and the choice still reaches the shell.
  std::ofstream(folder / "Quenwick") << "#!/bin/sh\n";
  choose("Quenwick");
  EXPECT_EQ(fakes.shell.ran, std::vector<std::vector<std::string>>{{(folder / "Quenwick").string()}});
  fakes.shell.succeeds = false;
  choose("Quenwick");
  // Messages add up over the test: one for the missing file, none for the start that worked, one
  // for the start that failed.
  EXPECT_EQ(messageTexts().size(), 2u) << "a program that does not start is told too";
}

TEST_F(HelpMenuTest, TheCalendarOpensFromItsMenuItemAndBuiltIn23AsOneWindow) {
  fakes.clock.time = 1709208000; // 29 February 2024, noon in Greenwich
  start();
  choose("万年双历");
  toolkit.runPending();
  ui::Window* calendar = toolkit.findWindow("calendar window");
  ASSERT_NE(calendar, nullptr);
  EXPECT_TRUE(calendar->isVisible());
  program->execution().runBuiltIn(23);
  toolkit.runPending();
  // The same pointer and a total of two windows, the main one and the calendar, show that the
  // built-in reused the open window.
  EXPECT_EQ(toolkit.findWindow("calendar window"), calendar);
  EXPECT_EQ(toolkit.windows().size(), 2u);
  EXPECT_TRUE(messageTexts().empty());
}

} // namespace
} // namespace orvanta
