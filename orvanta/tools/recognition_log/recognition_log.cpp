/*
 * Keeps heard utterances in a queue, oldest at the front, and turns one into the six strings of a
 * list row. A function that changes entries_ runs the callback afterwards, if one is set, so a
 * listener reads the log in its new state.
 */
#include "orvanta/tools/recognition_log/recognition_log.h"

#include "common/local_time.h"

#include <cstdio>
#include <ctime>

namespace orvanta {

void RecognitionLog::add(HeardUtterance heard) {
  entries_.push_back(std::move(heard));
  // Each call adds one entry, so dropping one is enough: the 1001st pushes out the oldest.
  if (entries_.size() > kKept) entries_.pop_front();
  if (changed_) changed_();
}

void RecognitionLog::setLatestRunnerUp(const std::string& runnerUp) {
  if (entries_.empty()) return;
  entries_.back().recognition.runnerUp = runnerUp;
  if (changed_) changed_();
}

void RecognitionLog::clear() {
  entries_.clear();
  if (changed_) changed_();
}

std::vector<std::string> RecognitionLog::row(const HeardUtterance& heard) {
  const auto& r = heard.recognition;
  char time[16] = "";
  const std::tm local = common::localFields(heard.heardAt);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  char confidence[16];
  std::snprintf(confidence, sizeof confidence, "%.2f", r.confidence);
  std::string phrase = r.phrase.empty() ? "未识别" : r.phrase;
  // A phrase heard but not accepted stays visible in quotes as a near match.
  if (!r.phrase.empty() && !r.accepted) phrase = "未识别（像“" + r.phrase + "”）";
  std::string done = heard.done.empty() ? "不执行" : heard.done;
  std::string latency = heard.latency.count() < 0 ? "" : std::to_string(heard.latency.count()) + " 毫秒";
  return {time, phrase, confidence, r.runnerUp, done, latency};
}

} // namespace orvanta
