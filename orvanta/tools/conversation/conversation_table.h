#pragma once
// The pairs of a question and its answer that the conversation answers with, and the answer it
// gives to anything else, as "参数.ini" keeps them.

#include "orvanta/settings/settings_file.h"

#include <string>
#include <vector>

namespace orvanta {

struct ConversationPair {
  std::string question;
  std::string answer;
  bool operator==(const ConversationPair&) const = default;
};

// A stored count above this reads as this many pairs, and the settings window adds no more.
inline constexpr int kMaxConversationPairs = 1000;

// Pairs 1 to the stored count (a count below 0 reads as none), in order; a missing question or
// answer is empty.
std::vector<ConversationPair> loadConversationPairs(const SettingsFile& settings);

// The count and every pair, renumbered from 1, by one write of the file: on false nothing
// changed. Keys above the count stay in the file and are never read.
bool saveConversationPairs(const SettingsFile& settings, const std::vector<ConversationPair>& pairs);

} // namespace orvanta
