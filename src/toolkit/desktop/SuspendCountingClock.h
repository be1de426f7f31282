#pragma once

#include <chrono>

namespace toolkit {

// A steady clock that goes on counting while the computer is suspended, so
// that a laptop that sleeps in the middle of a test does not shorten the run:
// on Linux the boot-time clock (std::chrono::steady_clock stops there during a
// suspend); on Windows the performance counter Qt and the C++ library use.
// Its epoch is the platform's own (the boot on Linux): only differences of
// its readings mean anything.
struct SuspendCountingClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<SuspendCountingClock>;
  static constexpr bool is_steady = true;

  static time_point now();
};

}  // namespace toolkit
