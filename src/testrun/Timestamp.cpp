#include "Timestamp.h"

#include <chrono>
#include <utility>

namespace {

using DaysAsDouble = std::chrono::duration<double, std::chrono::days::period>;

}  // namespace

Timestamp EncodeTimestamp(int year, int month, int day,
                          int hour, int minute, int second, int millisecond) {
  using namespace std::chrono;
  constexpr sys_days kDayZero = std::chrono::year{1899} / December / 30;
  const sys_days date = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)};
  const long long timeOfDay = hour * 3'600'000LL + minute * 60'000LL + second * 1000LL + millisecond;
  return static_cast<double>((date - kDayZero).count()) + static_cast<double>(timeOfDay) / kMillisecondsPerDay;
}

RunClock::RunClock(const WallClock& wallClock, SteadyClock steadyClock)
    : steadyClock_(std::move(steadyClock)), wallOrigin_(wallClock()), steadyOrigin_(steadyClock_()) {}

Timestamp RunClock::Now() const {
  const DaysAsDouble sinceOrigin = steadyClock_() - steadyOrigin_;
  return wallOrigin_ + sinceOrigin.count();
}
