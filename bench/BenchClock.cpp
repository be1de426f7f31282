/*
 * Converts a steady-clock interval to fractional microseconds, negative when `to` is the earlier
 * point.
 */
#include "bench/BenchClock.h"

double MicrosecondsBetween(BenchClock::time_point from, BenchClock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}
