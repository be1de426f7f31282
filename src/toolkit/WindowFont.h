#pragma once

#include <QString>

// The family of the window's font: Tahoma; where the system has none, the
// metric-compatible Tahoma that Debian's fonts-wine ships; failing both, the
// system's sans font.
QString LoadWindowFontFamily();
