#include "DisplayRoundTrip.h"

// No display server to wait for here.
void DisplayRoundTrip() {}
