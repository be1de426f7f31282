#include "StartupPhase.h"

namespace toolkit {

namespace {
StartupPhaseObserver observer = nullptr;
}

void ObserveStartupPhases(StartupPhaseObserver newObserver) { observer = newObserver; }

void StartupPhaseDone(const char* phase) {
  if (observer) observer(phase);
}

}  // namespace toolkit
