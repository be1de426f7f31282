#pragma once

// Waits until the display server has handled every request sent so far: on
// X11 one request with a reply; on the other platforms it returns at once.
void DisplayRoundTrip();
