#pragma once

// A timestamp is a number of days: the integer part counts whole days from
// 30 December 1899 (day 0), the fraction is the time of day (0.5 is noon).
using Timestamp = double;

inline constexpr double kMillisecondsPerDay = 86'400'000.0;

// The timestamp of a local date and time to the millisecond.
Timestamp EncodeTimestamp(int year, int month, int day,
                          int hour, int minute, int second, int millisecond);
