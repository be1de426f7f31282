// The program's clock: the local time of day, steady while the program runs.
#include "LocalTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

TEST(CurrentLocalTime, IsTodayWithinTheLargestTimeZoneOffset) {
  using namespace std::chrono;
  const auto utcDays = duration<double, days::period>(system_clock::now().time_since_epoch()).count();
  const double unixEpoch = EncodeTimestamp(1970, 1, 1, 0, 0, 0, 0);
  EXPECT_LT(std::fabs(CurrentLocalTime() - (unixEpoch + utcDays)), 15.0 / 24);
}

TEST(CurrentLocalTime, MeasuresASleep) {
  const Timestamp before = CurrentLocalTime();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const double elapsedMs = (CurrentLocalTime() - before) * kMillisecondsPerDay;
  // Timestamps of today resolve to about a microsecond.
  EXPECT_GE(elapsedMs, 50.0 - 0.002);
  EXPECT_LT(elapsedMs, 2000.0);
}

TEST(CurrentLocalTime, NeverRunsBackwards) {
  Timestamp previous = CurrentLocalTime();
  for (int i = 0; i < 1000; ++i) {
    const Timestamp next = CurrentLocalTime();
    ASSERT_GE(next, previous) << "reading " << i;
    previous = next;
  }
}

}  // namespace
