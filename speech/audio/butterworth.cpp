/*
 * Filters a signal in place through order / 2 second-order sections, each working on the output of
 * the one before.
 */
#include "speech/audio/butterworth.h"

#include <cmath>

namespace speech {

void butterworth(std::vector<double>& signal, Pass pass, double cutoff, int order, double rate) {
  constexpr double kPi = 3.14159265358979323846;
  const double w = 2 * kPi * cutoff / rate;
  for (int k = 1; k <= order / 2; ++k) {
    // Each section has its own Q; order 4 gives about 0.54 and 1.31.
    const double q = 1 / (2 * std::cos(kPi * (2 * k - 1) / (2 * order)));
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    const double side = (pass == Pass::Low ? (1 - c) / 2 : (1 + c) / 2) / a0;
    const double b0 = side, b1 = (pass == Pass::Low ? 1 - c : -(1 + c)) / a0, b2 = side;
    const double a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    // Every section starts with zero history, as if silence came before the signal.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& s : signal) {
      const double y = b0 * s + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = s, y2 = y1, y1 = y;
      s = y;
    }
  }
}

} // namespace speech
