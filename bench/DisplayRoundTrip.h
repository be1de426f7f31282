#pragma once

// Waits until the X server has handled every request sent so far (one
// request with a reply).
void DisplayRoundTrip();
