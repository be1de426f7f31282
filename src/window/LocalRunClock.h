#pragma once

#include "testrun/RunClock.h"

// The program's clock: this computer's local wall clock, read now, carried on
// by the toolkit's clock that counts a suspend. Made once, at start-up, and
// handed to what reads it.
RunClock StartLocalRunClock();
