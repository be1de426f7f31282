#pragma once

#include <chrono>

using BenchClock = std::chrono::steady_clock;

// Microseconds from one point of the steady clock to another.
double MicrosecondsBetween(BenchClock::time_point from, BenchClock::time_point to);
