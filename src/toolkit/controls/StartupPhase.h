#pragma once

namespace toolkit {

// Start-up in named steps, for whoever times them (the bench); without an
// observer a step costs one test of a pointer.
using StartupPhaseObserver = void (*)(const char* phase);
void ObserveStartupPhases(StartupPhaseObserver observer);
void StartupPhaseDone(const char* phase);

}  // namespace toolkit
