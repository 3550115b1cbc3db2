#include "orvanta/tools/info/engine_download_window_design.h"

#include "orvanta/tools/info/web_hosts.h"

namespace orvanta {

namespace {

constexpr const char* kInstructions =
    "\r\n"
    "        本软件需要微软语音识别引擎支持，否则将不能进行识别！如果没有安装该\r\n"
    "\r\n"
    "    引擎，单击开始控制菜单将会提示你。程序若没有检测到语音引擎，请按照以下\r\n"
    "\r\n"
    "    步骤下载并进行安装：\r\n"
    "\r\n"
    "    \r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "        下载完后,请先双击(再点击Unzip)解压缩,然后运行解压缩的的setup.exe\r\n"
    "\r\n"
    "    或者Microsoft Speech  SDK 5.1.msi进行安装.\r\n"
    "\r\n"
    "        ★★★注意:请先安装完这一步以后,再执行第二步.★★★\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "          \r\n"
    "\r\n"
    "\r\n"
    "       下载完后,请先双击(再点击Unzip)解压缩,然后运行解压缩的LangPack文件夹\r\n"
    "\r\n"
    "    中的 setup.exe或者 Microsoft Speech SDK 5.1 Language Pack.msi 进行安装.\r\n"
    "\r\n"
    "    安装完后,重新运行本软件即可.\r\n"
    "\r\n"
    "    ～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～～\r\n"
    "   \r\n"
    "    下列语音库是当前最好的合成语音，用于电脑朗读，几可乱真。你喜欢就下载：\r\n"
    "\r\n"
    "   \r\n"
    "\r\n"
    "\r\n";

struct Link {
  const char* name;
  const char* caption;
  ui::Rect rect;
  std::string address; // empty: a heading
};

std::vector<Link> links() {
  using namespace hosts;
  auto at = [](std::string_view host, const char* path) { return std::string(host) + path; };
  return {
      {"超级链接框4", "第一步：安装英文识别引擎：speechsdk51.exe   (任选一个下载)", {46, 114, 498, 30}, ""},
      {"超级链接框3", "下载地址1", {120, 152, 100, 30}, at(kSpeechVendor, "/download/speechSDK/SDK/5.1/WXP/EN-US/speechsdk51.exe")},
      {"超级链接框2", "下载地址2", {236, 152, 100, 30}, at(kMirror1, "/edown/speech/speechsdk51.exe")},
      {"超级链接框1", "下载地址3", {352, 152, 100, 30}, at(kMirror2, "/speechsoft/speechsdk51.exe")},
      {"超级链接框5", " 第二步：安装中文识别补丁：speechsdk51langpack.exe   (任选一个下载)", {66, 294, 510, 30}, ""},
      {"超级链接框8", "下载地址1", {120, 330, 100, 30},
       at(kSpeechVendor, "/download/speechSDK/SDK/5.1/WXP/EN-US/speechsdk51LangPack.exe")},
      {"超级链接框6", "下载地址2", {236, 330, 100, 30}, at(kMirror1, "/edown/speech/speechsdk51langpack.exe")},
      {"超级链接框7", "下载地址3", {352, 330, 100, 30}, at(kMirror2, "/speechsoft/SpeechSDK51LangPack.exe")},
      {"超级链接框9", "中文真人女声 Lily 语音库 476M", {69, 532, 224, 30}, at(kVoiceDownloads, "/down/mylink.asp?ss=NVLily")},
      {"超级链接框10", "中文真人男声 Wang 语音库 192M", {325, 532, 224, 30}, at(kVoiceDownloads, "/down/mylink.asp?ss=NVWang")},
      {"超级链接框11", "英文真人女声 kate 语音库 224M", {69, 572, 224, 30}, at(kVoiceDownloads, "/down/mylink.asp?ss=NVKate")},
      {"超级链接框12", "英文真人男声 Paul 语音库 223M", {325, 572, 224, 30}, at(kVoiceDownloads, "/down/mylink.asp?ss=NVPaul")},
  };
}

} // namespace

ui::WindowDesign engineDownloadWindowDesign() {
  ui::WindowDesign w =
      ui::hiddenWindowDesign("engine download window", "语音识别引擎下载提示:", {50, 50, 646, 654}, ui::Border::Fixed);
  w.controls.push_back({.kind = ui::ControlKind::EditBox, .name = "编辑框1", .caption = kInstructions,
                        .rect = {8, 8, 622, 608}, .multiLine = true, .readOnly = true});
  for (const Link& link : links())
    w.controls.push_back({.kind = ui::ControlKind::HyperLink, .name = link.name, .caption = link.caption,
                          .rect = link.rect, .link = link.address});
  return w;
}

} // namespace orvanta
