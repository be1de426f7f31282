#include "toolkit/desktop/SessionBus.h"

namespace toolkit {

// Accessibility here goes through the platform's own interfaces, not D-Bus.
void AskForNoSessionBusWhereNoneAnswers() {}
void AskWhereTheAccessibilityBusIs() {}
void ExposeToScreenReadersStartedLater() {}

}  // namespace toolkit
