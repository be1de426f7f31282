#include "SessionBus.h"

// Accessibility here goes through the platform's own interfaces, not D-Bus.
void AskForNoSessionBusWhereNoneRuns() {}
