/*
 * Pairs two readers into the run clock: one turns the local wall time's fields, down to the
 * millisecond, into a Timestamp, the other gives nanoseconds since the suspend-counting clock's
 * epoch.
 */
#include "window/LocalRunClock.h"

#include "testrun/Timestamp.h"
#include "toolkit/desktop/LocalTime.h"
#include "toolkit/desktop/SuspendCountingClock.h"

namespace {

Timestamp ReadLocalWallClock() {
  const toolkit::LocalWallTime now = toolkit::ReadLocalWallTime();
  return EncodeTimestamp(now.year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond);
}

std::chrono::nanoseconds ReadSuspendCountingClock() {
  return toolkit::SuspendCountingClock::now().time_since_epoch();
}

}  // namespace

RunClock StartLocalRunClock() { return RunClock(ReadLocalWallClock, ReadSuspendCountingClock); }
