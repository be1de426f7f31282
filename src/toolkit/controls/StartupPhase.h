#pragma once

#include <functional>

namespace toolkit {

// TApplication's start-up in named steps ("app": Qt's application object
// made; "fonts": the program's look and font applied), told as each is done
// to whoever asked to hear them, before the application is made. Nobody
// asking costs one test per step.
using StartupPhaseObserver = std::function<void(const char* phase)>;
void ObserveStartupPhases(StartupPhaseObserver observer);
void StartupPhaseDone(const char* phase);

}  // namespace toolkit
