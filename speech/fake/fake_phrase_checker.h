#pragma once
// A phrase checker whose findings a test supplies, for logic tests.

#include "speech/phrase_checker.h"

#include <algorithm>
#include <map>

namespace speech {

class FakePhraseChecker : public PhraseChecker {
public:
  std::map<std::string, std::vector<std::string>> unsayable; // phrase -> its unsayable words
  std::map<std::string, std::string> soundAlikes;           // phrase -> the phrase it sounds like
  std::map<std::string, std::string> heardAs;               // phrase -> the phrase a saying of it is heard as
  std::vector<std::string> checked;                         // the phrases asked about, in order
  std::vector<std::string> lastInUse;
  int prepares = 0;
  int releases = 0;

  PhraseCheck check(const std::string& phrase, const std::vector<std::string>& inUse) override {
    checked.push_back(phrase);
    lastInUse = inUse;
    PhraseCheck result;
    if (auto found = unsayable.find(phrase); found != unsayable.end()) result.unsayableWords = found->second;
    auto alike = soundAlikes.find(phrase);
    if (alike != soundAlikes.end() && std::find(inUse.begin(), inUse.end(), alike->second) != inUse.end())
      result.soundsLike.push_back({alike->second, 0.1});
    if (auto heard = heardAs.find(phrase); heard != heardAs.end())
      result.soundsLike.push_back({heard->second, 5, true});
    return result;
  }
  void prepare() override { ++prepares; }
  void release() override { ++releases; }
};

} // namespace speech
