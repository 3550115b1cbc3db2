#pragma once
// What the benchmarks that run the whole Orvanta program share: figures from the measured
// values, and an X display of their own when none is given.

#include "tests/support/child_process.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace program_bench {

inline double milliseconds(testing_support::ChildProcess::Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// The value at or below which the fraction `share` of the sorted values lie (nearest rank).
inline double quantile(std::vector<double> values, double share) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

inline void printFigures(const char* what, const std::vector<double>& values, const char* unit) {
  std::printf("  %-34s n=%-3zu p50 %7.1f  p95 %7.1f  max %7.1f %s\n", what, values.size(), quantile(values, 0.5),
              quantile(values, 0.95), quantile(values, 1.0), unit);
}

// What was said and not acted on as expected, each as "phrase -> what happened".
inline void printMisses(const char* what, const std::vector<std::string>& misses) {
  std::printf("  %s: %zu", what, misses.size());
  for (const auto& miss : misses) std::printf("; %s", miss.c_str());
  std::printf("\n");
}

// An Xvfb of our own when no display is given; it answers once it has printed its number.
inline std::unique_ptr<testing_support::ChildProcess> displayIfMissing() {
  using namespace std::chrono_literals;
  if (std::getenv("DISPLAY")) return nullptr;
  auto server = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{
      "Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
  std::size_t mark = 0;
  auto number = server->waitForLine(mark, [](const std::string&) { return true; }, 20s);
  if (!number) return nullptr;
  setenv("DISPLAY", (":" + number->text).c_str(), 1);
  return server;
}

} // namespace program_bench
