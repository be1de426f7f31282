/*
 * Holds a single process-wide callback, empty until set; setting another replaces it, and phases
 * reported with none set go unheard.
 */
#include "toolkit/controls/StartupPhase.h"

#include <utility>

namespace toolkit {

namespace {
StartupPhaseObserver& Observer() {
  static StartupPhaseObserver observer;
  return observer;
}
}  // namespace

void ObserveStartupPhases(StartupPhaseObserver observer) { Observer() = std::move(observer); }

void StartupPhaseDone(const char* phase) {
  if (Observer()) Observer()(phase);
}

}  // namespace toolkit
