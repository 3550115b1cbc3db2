#pragma once
// Phrases the shipped library once gave a command and gave up because they were heard as
// another command: "全选" (Ctrl+A, now "选中全部") as "下一项" (Tab, now "移到下一项"). Users who
// learned them still say them, so voice control listens for them, that none is taken for the
// command it sounds most like, and runs nothing for them. One that is a command phrase of the
// user's library is that command's.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct RetiredPhrase {
  std::string_view said;
  int ordinal; // of the command it was given
};

inline constexpr RetiredPhrase kRetiredPhrases[] = {{"全选", 64}};

// The retired phrase `text` is, unless a command of `commands` has it.
inline std::optional<RetiredPhrase> retiredPhrase(const std::string& text, const std::vector<std::string>& commands) {
  if (std::find(commands.begin(), commands.end(), text) != commands.end()) return std::nullopt;
  for (const auto& retired : kRetiredPhrases)
    if (retired.said == text) return retired;
  return std::nullopt;
}

} // namespace orvanta
