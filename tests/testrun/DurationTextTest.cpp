/*
 * Checks how TestRun splits an elapsed time, given in days, into hours, minutes, seconds and
 * milliseconds, and the text it makes of them. The tables are written in milliseconds and
 * converted by DaysFromMs. Together they expect whole days to be dropped, the sign to be ignored
 * and exact halves to round to even.
 */
#include "testrun/TestRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {


double DaysFromMs(double milliseconds) { return milliseconds / kMillisecondsPerDay; }

struct DurationCase {
  const char* what;
  double milliseconds;
  std::string text;
  std::uint16_t hours, minutes, seconds, millis;
};

TEST(DecodeElapsed, SplitsTheTimeWithinADay) {
  constexpr double hour = 3'600'000, minute = 60'000, second = 1000;
  // The text leaves out the milliseconds, so they are compared separately: 59.999 s must stay 59
  // sec with 999 ms, not round up to a minute.
  const DurationCase cases[] = {
      {"nothing", 0, "0 uur  0 min  0 sec", 0, 0, 0, 0},
      {"59.999 s", 59'999, "0 uur  0 min  59 sec", 0, 0, 59, 999},
      {"60 s", 60'000, "0 uur  1 min  0 sec", 0, 1, 0, 0},
      {"1 h 2 min 3 s", hour + 2 * minute + 3 * second, "1 uur  2 min  3 sec", 1, 2, 3, 0},
      {"3 min 25.6 s", 3 * minute + 25'600, "0 uur  3 min  25 sec", 0, 3, 25, 600},
      {"just under a day", 24 * hour - 1, "23 uur  59 min  59 sec", 23, 59, 59, 999},
      {"a whole day", 24 * hour, "0 uur  0 min  0 sec", 0, 0, 0, 0},
      {"25 h 10 min", 25 * hour + 10 * minute, "1 uur  10 min  0 sec", 1, 10, 0, 0},
      {"end 90 s before the start", -90 * second, "0 uur  1 min  30 sec", 0, 1, 30, 0},
      {"a million days and 1 h 2 min 3 s", 1e6 * kMillisecondsPerDay + hour + 2 * minute + 3 * second,
       "1 uur  2 min  3 sec", 1, 2, 3, 0},
  };
  for (const DurationCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestRun run;
    run.DecodeElapsed(DaysFromMs(c.milliseconds));
    EXPECT_EQ(run.DurationText(), c.text);
    EXPECT_EQ(run.Hours, c.hours);
    EXPECT_EQ(run.Minutes, c.minutes);
    EXPECT_EQ(run.Seconds, c.seconds);
    EXPECT_EQ(run.Milliseconds, c.millis);
  }
}

struct HalfCase {
  double milliseconds;
  std::uint16_t millis;
  std::string text;
};

// Rounding comes before splitting, so it can carry: 59,999.5 lies between 59,999 and 60,000, goes
// to the even 60,000 and reads as 1 min 0 sec. In the last row the carry completes a day, which
// leaves zero.
TEST(DecodeElapsed, AnExactHalfMillisecondGoesToTheEvenNeighbour) {
  const HalfCase cases[] = {
      {0.5, 0, "0 uur  0 min  0 sec"},
      {2.5, 2, "0 uur  0 min  0 sec"},
      {3.5, 4, "0 uur  0 min  0 sec"},
      {-2.5, 2, "0 uur  0 min  0 sec"},
      {1000.5, 0, "0 uur  0 min  1 sec"},
      {59'999.5, 0, "0 uur  1 min  0 sec"},
      {86'399'999.5, 0, "0 uur  0 min  0 sec"},
  };
  for (const HalfCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.milliseconds << " ms");
    const double elapsed = DaysFromMs(c.milliseconds);
    // Dividing into days and multiplying back could lose the exact half, and the row would then no
    // longer test a tie.
    ASSERT_EQ(elapsed * kMillisecondsPerDay, c.milliseconds) << "not an exact half after multiplying";
    TestRun run;
    run.DecodeElapsed(elapsed);
    EXPECT_EQ(run.Milliseconds, c.millis);
    EXPECT_EQ(run.DurationText(), c.text);
  }
}

TEST(DecodeElapsed, ANonFiniteElapsedTimeCountsAsZero) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (const double elapsed : values) {
    SCOPED_TRACE(elapsed);
    TestRun run;
    // Fills the fields with 1 h 2 min 3 s 4 ms first, so the zeros must come from the second call
    // and not from a fresh object.
    run.DecodeElapsed(DaysFromMs(3'723'004));
    run.DecodeElapsed(elapsed);
    EXPECT_EQ(run.DurationText(), "0 uur  0 min  0 sec");
    EXPECT_EQ(run.Milliseconds, 0);
  }
}

TEST(DecodeElapsed, AHugeElapsedTimeStaysWithinADay) {
  // The last value is about 9.3e18 ms, just beyond the range of a signed 64-bit integer. Only the
  // ranges of the fields are checked here, not exact values.
  const double values[] = {1e300, -1e300, 1e15, std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(), 9.3e18 / kMillisecondsPerDay};
  for (const double elapsed : values) {
    SCOPED_TRACE(elapsed);
    TestRun run;
    run.DecodeElapsed(elapsed);
    EXPECT_LT(run.Hours, 24);
    EXPECT_LT(run.Minutes, 60);
    EXPECT_LT(run.Seconds, 60);
    EXPECT_LT(run.Milliseconds, 1000);
  }
}

}  // namespace
