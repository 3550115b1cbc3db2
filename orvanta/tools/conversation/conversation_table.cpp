/*
 * Keeps the pairs as a count and two parallel sections, one of questions and one of answers,
 * joined by a number used as the key in both. Loading reads the count first and looks up each
 * number from 1, while saving gathers everything into a single writeAll() call.
 */
#include "orvanta/tools/conversation/conversation_table.h"

#include <algorithm>
#include <unordered_map>

namespace orvanta {

namespace {

// The values of the section by key, read in one pass over it.
std::unordered_map<std::string, std::string> sectionValues(const SettingsFile& settings, std::string_view section) {
  std::unordered_map<std::string, std::string> values;
  // emplace keeps the first value when a key occurs twice.
  for (auto& [key, value] : settings.readSection(section)) values.emplace(key, std::move(value));
  return values;
}

} // namespace

std::vector<ConversationPair> loadConversationPairs(const SettingsFile& settings) {
  int count = std::clamp(settings.read(settings::kConversationPairs), 0, kMaxConversationPairs);
  std::vector<ConversationPair> pairs;
  if (count == 0) return pairs;
  auto questions = sectionValues(settings, settings::kQuestionSection);
  auto answers = sectionValues(settings, settings::kAnswerSection);
  pairs.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) {
    std::string key = std::to_string(i);
    // A key that is missing from a map yields an empty string, so a gap in one section does not
    // shift the pairs after it.
    pairs.push_back({questions[key], answers[key]});
  }
  return pairs;
}

bool saveConversationPairs(const SettingsFile& settings, const std::vector<ConversationPair>& pairs) {
  std::vector<common::IniEntry> entries;
  // One entry for the count and two for each pair: three pairs make seven.
  entries.reserve(2 * pairs.size() + 1);
  const auto& count = settings::kConversationPairs;
  entries.push_back({count.section, count.key, std::to_string(pairs.size())});
  for (size_t i = 0; i < pairs.size(); ++i) {
    std::string key = std::to_string(i + 1);
    entries.push_back({std::string(settings::kQuestionSection), key, pairs[i].question});
    entries.push_back({std::string(settings::kAnswerSection), key, pairs[i].answer});
  }
  return settings.writeAll(entries);
}

} // namespace orvanta
