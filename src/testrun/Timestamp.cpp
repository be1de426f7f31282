/*
 * Converts a calendar date and time into a fractional day count.
 */
#include "testrun/Timestamp.h"

#include <chrono>

Timestamp EncodeTimestamp(int year, int month, int day,
                          int hour, int minute, int second, int millisecond) {
  using namespace std::chrono;
  constexpr sys_days kDayZero = std::chrono::year{1899} / December / 30;
  const sys_days date = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)};
  const long long timeOfDay = hour * 3'600'000LL + minute * 60'000LL + second * 1000LL + millisecond;
  // Whole days plus the fraction of a day: 1 January 1900 at 06:00 gives 2 + 21,600,000 /
  // 86,400,000 = 2.25.
  return static_cast<double>((date - kDayZero).count()) + static_cast<double>(timeOfDay) / kMillisecondsPerDay;
}
