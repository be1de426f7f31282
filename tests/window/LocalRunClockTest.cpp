// The program's clock: the local time of day, steady while the program runs.
#include "window/LocalRunClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>


namespace {

// The C library's own local time of a second, as a timestamp.
Timestamp LibraryLocalTime(std::time_t second) {
  const std::tm local = *std::localtime(&second);
  return EncodeTimestamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec, 0);
}

// Where the suite runs it in a zone far from UTC, with minutes of its own (the
// test toolkit.local_time.far_from_utc), a reading in UTC is off by hours.
TEST(LocalRunClock, StartsAtTheLocalTimeToTheMinute) {
  using std::chrono::system_clock;
  const std::time_t before = system_clock::to_time_t(system_clock::now());
  const Timestamp started = StartLocalRunClock().Now();
  const std::time_t after = system_clock::to_time_t(system_clock::now());
  const double minute = 1.0 / (24 * 60);
  EXPECT_GT(started, LibraryLocalTime(before) - minute)
      << "minutes behind: " << (LibraryLocalTime(before) - started) / minute;
  EXPECT_LT(started, LibraryLocalTime(after) + minute)
      << "minutes ahead: " << (started - LibraryLocalTime(after)) / minute;
}

TEST(LocalRunClock, MeasuresASleep) {
  const RunClock clock = StartLocalRunClock();
  const Timestamp before = clock.Now();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const double elapsedMs = (clock.Now() - before) * kMillisecondsPerDay;
  // Timestamps of today resolve to about a microsecond.
  EXPECT_GE(elapsedMs, 50.0 - 0.002);
  EXPECT_LT(elapsedMs, 2000.0);
}

TEST(LocalRunClock, NeverRunsBackwards) {
  const RunClock clock = StartLocalRunClock();
  Timestamp previous = clock.Now();
  for (int i = 0; i < 1000; ++i) {
    const Timestamp next = clock.Now();
    ASSERT_GE(next, previous) << "reading " << i;
    previous = next;
  }
}

}  // namespace
