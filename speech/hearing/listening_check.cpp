#include "speech/hearing/listening_check.h"

#include <algorithm>
#include <future>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace speech {

ListeningCheck::ListeningCheck(std::vector<HearingVoice> voices) : hearing_(std::move(voices)) {}

PhraseCheck ListeningCheck::check(const std::string& phrase, const std::vector<std::string>& inUse) {
  PhraseCheck found = sounds_.check(phrase, inUse);
  if (!found.unsayableWords.empty() || !sounds_.ready()) return found;
  std::vector<std::string> heardAmong = inUse;
  if (std::find(inUse.begin(), inUse.end(), phrase) == inUse.end()) heardAmong.push_back(phrase);
  for (const auto& other : hearing_.heardAs(phrase, heardAmong)) {
    const double d = sounds_.distance(phrase, other);
    if (d == 0) continue; // said the same: found already
    auto alike = std::find_if(found.soundsLike.begin(), found.soundsLike.end(),
                              [&](const SoundAlike& a) { return a.phrase == other; });
    if (alike == found.soundsLike.end()) alike = found.soundsLike.insert(found.soundsLike.end(), {other, d});
    alike->heard = true;
  }
  std::stable_sort(found.soundsLike.begin(), found.soundsLike.end(), [](const SoundAlike& x, const SoundAlike& y) {
    return x.heard != y.heard ? x.heard : x.distance < y.distance;
  });
  return found;
}

std::vector<PhrasePair> ListeningCheck::heardPairs(const std::vector<std::string>& phrases) {
  std::vector<PhrasePair> pairs;
  for (const auto& phrase : phrases) {
    if (!sounds_.unsayableWords(phrase).empty()) continue; // not among what the decoder hears
    for (const auto& other : hearing_.heardAs(phrase, phrases))
      if (double d = sounds_.distance(phrase, other); d > 0) pairs.push_back({phrase, other, d});
  }
  return pairs;
}

namespace {

// Loads the pronunciations and the decoder when asked to prepare or at the first check: the
// editor is opened seldom, and they take some megabytes. The loading thread hands what it
// loaded over whole; only one thread uses it at a time.
class ListeningChecker : public PhraseChecker {
public:
  PhraseCheck check(const std::string& phrase, const std::vector<std::string>& inUse) override {
    if (loading_.valid()) check_ = loading_.get();
    if (!check_) check_ = loaded();
    return check_->check(phrase, inUse);
  }
  void prepare() override {
    if (!check_ && !loading_.valid()) loading_ = std::async(std::launch::async, loaded);
  }
  void release() override {
    if (loading_.valid()) loading_.get();
    check_.reset();
#ifdef __GLIBC__
    // The model freed, glibc would keep some 25 MB of it for the process to reuse; the program
    // listens on for hours without needing it.
    malloc_trim(0);
#endif
  }

private:
  static std::unique_ptr<ListeningCheck> loaded() {
    auto check = std::make_unique<ListeningCheck>();
    check->hearing().ready();
    return check;
  }

  std::unique_ptr<ListeningCheck> check_;
  std::future<std::unique_ptr<ListeningCheck>> loading_;
};

} // namespace

std::unique_ptr<PhraseChecker> createPhraseChecker() { return std::make_unique<ListeningChecker>(); }

} // namespace speech
