#pragma once

// A timestamp is a number of days: the integer part counts whole days from
// 30 December 1899 (day 0), the fraction is the time of day (0.5 is noon).
using Timestamp = double;

// The timestamp of a local date and time to the millisecond.
Timestamp EncodeTimestamp(int year, int month, int day,
                          int hour, int minute, int second, int millisecond);

// The current local time as a timestamp. The local wall-clock time is read
// once, at the first call; later calls add the time measured since then on a
// monotonic clock, so a clock set back or a daylight-saving change while the
// program runs never makes the time jump or run backwards.
Timestamp CurrentLocalTime();
