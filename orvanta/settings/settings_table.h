#pragma once
// Every setting the program keeps in "参数.ini": its section, key, type and the value it has
// when the file holds none. Callers name these entries, never the texts.

#include <array>
#include <string>
#include <string_view>

namespace orvanta {

template <class T>
struct Setting {
  std::string section;
  std::string key;
  T fallback{};
};

namespace settings {

inline const Setting<bool> kAutoControl{"设置", "自动控制", false};
// Whether the user asked for the program to start with the desktop session.
inline const Setting<bool> kStartWithSession{"设置", "开机启动", false};

// The project's web page ("升级检测" and "官方网站" open it) and the address "意见反馈" writes to.
// The defaults stand in until the project has addresses of its own.
inline const Setting<std::string> kProjectPage{"设置", "项目主页", "https://orvanta.example.org/"};
inline const Setting<std::string> kFeedbackAddress{"设置", "反馈邮箱", "feedback@orvanta.example.org"};

inline const Setting<int> kWindowLeft{"主窗口", "左边", 0};
inline const Setting<int> kWindowTop{"主窗口", "顶边", 0};

// The voice is a 0-based position in the synthesizer's list; none stored means the program
// looks for a Chinese voice itself.
inline const Setting<int> kVoice{"语音朗读", "语音库", 0};
inline const Setting<int> kSpeechRate{"语音朗读", "语速", 0};
inline const Setting<int> kSpeechVolume{"语音朗读", "音量", 0};

// Kept as the user typed them: the range window shows them again as they were.
inline const Setting<double> kDigitRangeStart{"数字范围", "起点", 0};
inline const Setting<double> kDigitRangeEnd{"数字范围", "终点", 0};
inline const Setting<double> kDigitRangeStep{"数字范围", "递增", 0};

inline constexpr int kCustomMenuEntries = 10;
// The captions of the entries of "我的菜单" until the settings name them.
inline constexpr std::array<std::string_view, kCustomMenuEntries> kCustomMenuPlaceholders = {
    "自定义一", "自定义二", "自定义三", "自定义四", "自定义五", "自定义六", "自定义七", "自定义八", "自定义九", "自定义十"};
// The caption of entry n (1 to kCustomMenuEntries) of "我的菜单"; empty hides the entry.
inline Setting<std::string> customMenuCaption(int n) { return {std::to_string(n), "菜单", ""}; }
// What entry n opens: a file, program, folder or web address.
inline Setting<std::string> customMenuPath(int n) { return {std::to_string(n), "路径", ""}; }

// The conversation table: the number of pairs, then question k in kQuestionSection and answer k
// in kAnswerSection under the key k (1 to the number); the default answer beside the answers.
inline const Setting<int> kConversationPairs{"总计", "数目", 0};
inline constexpr std::string_view kQuestionSection = "我问";
inline constexpr std::string_view kAnswerSection = "机答";
inline const Setting<std::string> kDefaultAnswer{std::string(kAnswerSection), "默认", ""};

} // namespace settings
} // namespace orvanta
