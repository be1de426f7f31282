#include "Timestamp.h"

#include <chrono>
#include <ctime>

namespace {

constexpr double kMillisecondsPerDay = 86'400'000.0;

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

Timestamp ReadWallClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto wholeSeconds = floor<seconds>(now);
  const auto millisecond = duration_cast<milliseconds>(now - wholeSeconds).count();
  const std::tm local = ToLocal(system_clock::to_time_t(wholeSeconds));
  return EncodeTimestamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millisecond));
}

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

Timestamp CurrentLocalTime() {
  struct Origin {
    Timestamp wallClock;
    std::chrono::steady_clock::time_point steady;
  };
  static const Origin origin{ReadWallClock(), std::chrono::steady_clock::now()};
  const DaysAsDouble sinceOrigin = std::chrono::steady_clock::now() - origin.steady;
  return origin.wallClock + sinceOrigin.count();
}
