/*
 * Times one input by reading the clock around the paint wait and the server round trip, splitting
 * the total where the watch saw the screen shown.
 */
#include "bench/SwitchTiming.h"

#include "bench/BenchClock.h"
#include "bench/DisplayRoundTrip.h"
#include "bench/PaintWatch.h"

bool TimeSwitch(PaintWatch& watch, QWidget* next, const std::function<void()>& input, SwitchTime& time) {
  watch.Watch(next);
  const BenchClock::time_point start = BenchClock::now();
  input();
  if (!AwaitPaint(watch)) return false;
  const BenchClock::time_point synced = BenchClock::now();
  DisplayRoundTrip();
  const BenchClock::time_point end = BenchClock::now();
  // The three parts share their end points, so together they make up the total.
  time = {MicrosecondsBetween(start, end), MicrosecondsBetween(start, watch.Shown()),
          MicrosecondsBetween(watch.Shown(), synced), MicrosecondsBetween(synced, end)};
  return true;
}
