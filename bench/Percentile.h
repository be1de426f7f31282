#pragma once

#include <vector>

// The nearest-rank percentile: the smallest value that at least `fraction`
// (0 < fraction <= 1) of the values do not exceed. 0 for no values.
double Percentile(std::vector<double> values, double fraction);
