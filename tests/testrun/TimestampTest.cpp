/*
 * Checks the time values a run is measured with. EncodeTimestamp is compared with known day
 * numbers, and differences between its results then go through TestRun to a duration text. The
 * last test drives a RunClock from two variables that stand for the wall and the steady clock, and
 * moves them apart during a run.
 */
#include "testrun/RunClock.h"
#include "testrun/TestRun.h"
#include "testrun/Timestamp.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct EncodeCase {
  int year, month, day, hour, minute, second, millisecond;
  double expected;
};

TEST(EncodeTimestamp, CountsDaysFromDayZeroAndTheTimeAsFraction) {
  // 1900 has no 29 February: 2 days to 1 January, then 31 and 28 more, make 1 March day 61. Dates
  // before day zero are negative.
  const EncodeCase cases[] = {
      {1899, 12, 30, 0, 0, 0, 0, 0.0},
      {1899, 12, 31, 12, 0, 0, 0, 1.5},
      {1899, 12, 29, 0, 0, 0, 0, -1.0},
      {1900, 3, 1, 0, 0, 0, 0, 61.0},
      {2000, 1, 1, 0, 0, 0, 0, 36526.0},
      {2024, 2, 29, 6, 0, 0, 0, 45351.25},
      {1899, 12, 30, 0, 0, 0, 1, 1 / kMillisecondsPerDay},
      {2000, 1, 1, 23, 59, 59, 999, 36526.0 + 86'399'999 / kMillisecondsPerDay},
  };
  for (const EncodeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':'
                                    << c.minute << ':' << c.second << '.' << c.millisecond);
    EXPECT_DOUBLE_EQ(EncodeTimestamp(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond),
                     c.expected);
  }
}

struct RunCase {
  const char* what;
  Timestamp start, end;
  const char* text;
};

TEST(EncodeTimestamp, DifferencesGiveTheDurationOfARun) {
  // The leap-day row spans 26 hours and reads 2 uur, as whole days are left out of the text. In
  // the last row the end lies 90 seconds before the start: Elapsed is negative, but the text has
  // no sign.
  const RunCase cases[] = {
      {"over New Year", EncodeTimestamp(2023, 12, 31, 23, 59, 0, 0), EncodeTimestamp(2024, 1, 1, 0, 2, 25, 600),
       "0 uur  3 min  25 sec"},
      {"over a leap day", EncodeTimestamp(2024, 2, 28, 22, 0, 0, 0), EncodeTimestamp(2024, 3, 1, 0, 1, 2, 999),
       "2 uur  1 min  2 sec"},
      {"clock set back", EncodeTimestamp(2024, 3, 1, 12, 0, 0, 0), EncodeTimestamp(2024, 3, 1, 11, 58, 30, 0),
       "0 uur  1 min  30 sec"},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestRun run;
    run.StartRun(c.start);
    run.FinishRun(c.end);
    EXPECT_EQ(run.StartTime, c.start);
    EXPECT_EQ(run.EndTime, c.end);
    EXPECT_EQ(run.Elapsed, c.end - c.start);
    run.DecodeElapsed(run.Elapsed);
    EXPECT_EQ(run.DurationText(), c.text);
  }
}

// The wall clock is set back an hour (the end of summer time, or a correction)
// 90 seconds into a run that takes another 60: the run still lasts 150 seconds.
TEST(RunClock, AWallClockSetBackDuringARunChangesNothing) {
  using namespace std::chrono_literals;
  Timestamp wall = EncodeTimestamp(2024, 10, 27, 2, 59, 0, 0);
  std::chrono::nanoseconds steady{1000h};
  // Both variables are captured by reference, so the assignments below move the clocks the
  // RunClock reads.
  const RunClock clock([&] { return wall; }, [&] { return steady; });

  TestRun run;
  run.StartRun(clock.Now());
  steady += 90s;
  wall = EncodeTimestamp(2024, 10, 27, 2, 0, 30, 0);
  const Timestamp afterTheChange = clock.Now();
  steady += 60s;
  wall += 60'000 / kMillisecondsPerDay;
  run.FinishRun(clock.Now());
  run.DecodeElapsed(run.Elapsed);

  EXPECT_EQ(run.StartTime, EncodeTimestamp(2024, 10, 27, 2, 59, 0, 0));
  // This is 2:59:00 plus 90 steady seconds, although the wall clock read 2:00:30 at that moment.
  EXPECT_DOUBLE_EQ(afterTheChange, EncodeTimestamp(2024, 10, 27, 3, 0, 30, 0));
  EXPECT_EQ(run.DurationText(), "0 uur  2 min  30 sec");
}

}  // namespace
