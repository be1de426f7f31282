/*
 * Selects one value by rank from its own copy, leaving the caller's order alone.
 */
#include "bench/Percentile.h"

#include <algorithm>
#include <cmath>

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  // Five values at 0.5 give rank 3, index 2; fraction 0 is raised to rank 1, the minimum.
  const std::size_t index = std::clamp<std::size_t>(rank, 1, values.size()) - 1;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
  return values[index];
}
