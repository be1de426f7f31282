// Linux and the rest: the metric-compatible Tahoma is the one the system's
// fonts-wine package installs.
#include "toolkit/drawing/WindowFont.h"

namespace toolkit {

QString WindowFontFallbackFile() { return QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"); }

QFont::StyleStrategy WindowFontStrategy() { return QFont::PreferDefault; }

void ChooseWindowTextEngine() {}

}  // namespace toolkit
