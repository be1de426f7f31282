#pragma once

#include <chrono>
#include <functional>

// A timestamp is a number of days: the integer part counts whole days from
// 30 December 1899 (day 0), the fraction is the time of day (0.5 is noon).
using Timestamp = double;

inline constexpr double kMillisecondsPerDay = 86'400'000.0;

// The timestamp of a local date and time to the millisecond.
Timestamp EncodeTimestamp(int year, int month, int day,
                          int hour, int minute, int second, int millisecond);

// A clock that reads the wall clock once, when it is made, and from then on
// adds the time measured on a steady clock: a wall clock set back or a
// daylight-saving change while the program runs never makes it jump or run
// backwards.
class RunClock {
 public:
  using WallClock = std::function<Timestamp()>;
  using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

  RunClock(const WallClock& wallClock, SteadyClock steadyClock);

  Timestamp Now() const;

 private:
  SteadyClock steadyClock_;
  Timestamp wallOrigin_;
  std::chrono::steady_clock::time_point steadyOrigin_;
};
