/*
 * Converts through localtime_s, whose nonzero result selects the UTC fallback.
 */
#include "LocalTime.h"

std::tm LocalBrokenDownTime(std::time_t seconds) {
  std::tm broken{};
  if (localtime_s(&broken, &seconds) != 0) gmtime_s(&broken, &seconds);
  return broken;
}
