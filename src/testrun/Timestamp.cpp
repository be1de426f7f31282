#include "Timestamp.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

using DaysAsDouble = std::chrono::duration<double, std::chrono::days::period>;

// The local broken-down time of a system-clock second; UTC if the local time
// cannot be determined.
std::tm ToLocal(std::time_t seconds) {
  std::tm broken{};
#ifdef _WIN32
  if (localtime_s(&broken, &seconds) != 0) {
    gmtime_s(&broken, &seconds);
  }
#else
  if (localtime_r(&seconds, &broken) == nullptr) {
    gmtime_r(&seconds, &broken);
  }
#endif
  return broken;
}

}  // namespace

Timestamp ReadLocalWallClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto wholeSeconds = floor<seconds>(now);
  const auto millisecond = duration_cast<milliseconds>(now - wholeSeconds).count();
  const std::tm local = ToLocal(system_clock::to_time_t(wholeSeconds));
  return EncodeTimestamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millisecond));
}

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

Timestamp CurrentLocalTime() {
  static const RunClock clock(ReadLocalWallClock, std::chrono::steady_clock::now);
  return clock.Now();
}
