#pragma once
// Butterworth high- and low-pass filters of even order, as a cascade of second-order
// sections, applied in place.

#include <vector>

namespace speech {

enum class Pass { High, Low };

void butterworth(std::vector<double>& signal, Pass pass, double cutoff, int order, double rate);

} // namespace speech
