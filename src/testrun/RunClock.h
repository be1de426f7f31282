#pragma once

#include <chrono>
#include <functional>

#include "testrun/Timestamp.h"

// The clock a run's start and end are read from. It reads the wall clock once,
// when it is made, and from then on adds the time measured on a steady clock:
// - a wall clock set back or forward while the program runs (a correction, or
//   the change to or from summer time) never makes it jump or run backwards,
//   so a run lasts as long as it took;
// - the steady clock it is given, read as the time since an origin of its
//   own, must count the time the computer is suspended, so that a laptop that
//   sleeps in the middle of a test does not shorten the run;
//   std::chrono::steady_clock does not on Linux (it stops during a suspend),
//   which is why the program gives it one that does.
class RunClock {
 public:
  using WallClock = std::function<Timestamp()>;
  using SteadyClock = std::function<std::chrono::nanoseconds()>;

  RunClock(const WallClock& wallClock, SteadyClock steadyClock);

  Timestamp Now() const;

 private:
  SteadyClock steadyClock_;
  Timestamp wallOrigin_;
  std::chrono::nanoseconds steadyOrigin_;
};
