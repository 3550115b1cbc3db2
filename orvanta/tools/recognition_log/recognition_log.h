#pragma once
// What voice control heard: each utterance with its time, the phrase or "未识别", confidence,
// runner-up, what was done and how long after the end of speech it was done. Keeps the latest
// entries only.

#include "speech/recognizer.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace orvanta {

struct HeardUtterance {
  std::int64_t heardAt = 0; // seconds since 1970-01-01 00:00 UTC
  speech::Recognition recognition;
  std::string done; // what was done; empty when nothing was
  // From the end of speech to the action done; negative when unknown.
  std::chrono::milliseconds latency{-1};
};

class RecognitionLog {
public:
  static constexpr std::size_t kKept = 1000;

  void add(HeardUtterance heard);
  // The runner-up of the latest entry, found after it was added.
  void setLatestRunnerUp(const std::string& runnerUp);
  const std::deque<HeardUtterance>& entries() const { return entries_; }
  void clear();
  // Called after every change.
  void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  // An entry as the rows of the window show it: 时间, 听到, 置信度, 次选, 执行, 延迟.
  static std::vector<std::string> row(const HeardUtterance& heard);

private:
  std::deque<HeardUtterance> entries_;
  std::function<void()> changed_;
};

} // namespace orvanta
