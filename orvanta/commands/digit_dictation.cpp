/*
 * Steps through the range by repeated addition and gives each value as text, after refusing a
 * range that could not end or would be too long.
 */
#include "orvanta/commands/digit_dictation.h"

#include "common/lenient_number.h"

#include <cmath>

namespace orvanta {

std::variant<std::vector<std::string>, std::string> dictationNumbers(double start, double end, double step) {
  if (!(step > 0) || !std::isfinite(start) || !std::isfinite(end))
    return std::string("数字范围的递增值必须是大于0的数字，请重新设置范围。");
  // From 1 to 10000 by 1, 9999.0000001 stays under the limit; to 10001 it is refused.
  if (end - start > 0 && (end - start + kRangeTolerance) / step >= kMostDictatedNumbers)
    return "数字范围太大：最多只能录入" + std::to_string(kMostDictatedNumbers) + "个数字，请重新设置范围。";
  std::vector<std::string> numbers;
  double value = start;
  do {
    numbers.push_back(common::numberToText(value));
    value += step;
  } while (value - end <= kRangeTolerance && numbers.size() < kMostDictatedNumbers);
  return numbers;
}

} // namespace orvanta
