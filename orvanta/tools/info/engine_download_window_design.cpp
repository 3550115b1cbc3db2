/*
 * Lays out the window that explains which packages to install. A read-only text box takes up most
 * of it, and the rows of links() become hyperlinks placed over blank lines of the text by fixed
 * coordinates. Each row's target is worked out here: a package page, the installation guide, or
 * nothing for a heading. The window code reads these targets to decide what a click opens.
 */
#include "orvanta/tools/info/engine_download_window_design.h"

#include "orvanta/tools/info/web_hosts.h"

#include <string>
#include <vector>

namespace orvanta {

namespace {

// The links lie over the blank lines of this text, so its lines keep their places.
constexpr const char* kInstructions =
    "\r\n"
    "        本软件用 PocketSphinx 识别语音、用 eSpeak NG 朗读，需要系统里装有下列\r\n"
    "\r\n"
    "    软件包，否则将不能进行识别！如果没有安装，单击开始控制菜单将会提示你。\r\n"
    "\r\n"
    "    请按照以下步骤安装：\r\n"
    "\r\n"
    "    \r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "        这些软件包都在 Debian 12 的官方软件源里。在终端里运行下面这一条命令\r\n"
    "\r\n"
    "    (需要管理员密码)，就能一次装好两步的全部软件包：\r\n"
    "\r\n"
    "    sudo apt-get install espeak-ng espeak-ng-data pocketsphinx-en-us rime-data-pinyin-simp\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "          \r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "       只说英文命令时可以不装拼音数据；中文命令要靠它读出拼音才能识别。\r\n"
    "\r\n"
    "    详细的说明和检查办法见安装指南。\r\n"
    "\r\n"
    "    安装完后,重新运行本软件,单击开始控制菜单即可.\r\n"
    "\r\n"
    "    ～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～\r\n"
    "   \r\n"
    "    下列软件包提供本软件朗读与识别所用的全部数据，点击可查看它们的说明：\r\n"
    "\r\n"
    "   \r\n"
    "\r\n"
    "\r\n";

// At most one of package and helpPage is filled in; the builder tests package first, so it would
// win if both were.
struct Link {
  const char* name;
  const char* caption;
  ui::Rect rect;
  std::string package;  // its page on the package site
  std::string helpPage; // or a page of the program's help; neither: a heading
};

// Each rectangle must sit on the gap left for it in the instructions, so a change to either means
// checking the other. The short links stand in columns at 120, 236 and 352, 100 wide with 16
// between.
std::vector<Link> links() {
  return {
      {"超级链接框4", "第一步：语音合成与英文识别：espeak-ng、pocketsphinx-en-us", {46, 114, 498, 30}, "", ""},
      {"超级链接框3", "语音合成", {120, 152, 100, 30}, "espeak-ng", ""},
      {"超级链接框2", "识别模型", {236, 152, 100, 30}, "pocketsphinx-en-us", ""},
      {"超级链接框1", "安装指南", {352, 152, 100, 30}, "", kInstallGuidePage},
      {"超级链接框5", " 第二步：中文识别所需的拼音数据：rime-data-pinyin-simp", {66, 294, 510, 30}, "", ""},
      {"超级链接框8", "拼音数据", {120, 330, 100, 30}, "rime-data-pinyin-simp", ""},
      {"超级链接框6", "合成语音", {236, 330, 100, 30}, "espeak-ng-data", ""},
      {"超级链接框7", "安装指南", {352, 330, 100, 30}, "", kInstallGuidePage},
      {"超级链接框9", "语音合成引擎 espeak-ng", {69, 532, 224, 30}, "espeak-ng", ""},
      {"超级链接框10", "普通话与英文语音 espeak-ng-data", {325, 532, 224, 30}, "espeak-ng-data", ""},
      {"超级链接框11", "识别模型 pocketsphinx-en-us", {69, 572, 224, 30}, "pocketsphinx-en-us", ""},
      {"超级链接框12", "拼音数据 rime-data-pinyin-simp", {325, 572, 224, 30}, "rime-data-pinyin-simp", ""},
  };
}

std::string packagePage(const std::string& package) { return std::string(hosts::kDebianPackages) + "/" + package; }

} // namespace

// The download window compares a link with this string and, on a match, opens the page by its name
// rather than by this path.
std::string installGuideLink() { return std::string("help/") + kInstallGuidePage + ".htm"; }

ui::WindowDesign engineDownloadWindowDesign() {
  ui::WindowDesign w =
      ui::hiddenWindowDesign("engine download window", "语音识别引擎下载提示:", {50, 50, 646, 654}, ui::Border::Fixed);
  // The box spans 8 to 8 + 608 = 616 from top to bottom, and the last row of links ends at 572 +
  // 30 = 602, still inside it.
  w.controls.push_back({.kind = ui::ControlKind::EditBox, .name = "编辑框1", .caption = kInstructions,
                        .rect = {8, 8, 622, 608}, .multiLine = true, .readOnly = true});
  for (const Link& link : links()) {
    std::string target = !link.package.empty()    ? packagePage(link.package)
                         : !link.helpPage.empty() ? installGuideLink()
                                                  : "";
    w.controls.push_back({.kind = ui::ControlKind::HyperLink, .name = link.name, .caption = link.caption,
                          .rect = link.rect, .link = target});
  }
  return w;
}

} // namespace orvanta
