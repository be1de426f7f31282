/*
 * Turns one wall-clock reading plus steady time elapsed since then into timestamps.
 */
#include "testrun/RunClock.h"

#include <utility>

namespace {

using DaysAsDouble = std::chrono::duration<double, std::chrono::days::period>;

}  // namespace

// steadyClock_ is declared first, so it is already initialised when steadyOrigin_ calls it.
RunClock::RunClock(const WallClock& wallClock, SteadyClock steadyClock)
    : steadyClock_(std::move(steadyClock)), wallOrigin_(wallClock()), steadyOrigin_(steadyClock_()) {}

Timestamp RunClock::Now() const {
  const DaysAsDouble sinceOrigin = steadyClock_() - steadyOrigin_;
  return wallOrigin_ + sinceOrigin.count();
}
