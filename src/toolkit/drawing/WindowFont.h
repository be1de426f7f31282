#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

namespace toolkit {

// The family of the window's font: Tahoma; where the system has none, the
// metric-compatible Tahoma of WindowFontFallbackFile(); failing both, the
// system's sans font.
QString LoadWindowFontFamily();

// The metric-compatible Tahoma (Debian's fonts-wine) for a system without
// Tahoma: on Windows the copy shipped next to the program, elsewhere the one
// the system's package installs.
QString WindowFontFallbackFile();

// How the window's text is smoothed. On Windows it asks for the smoothed
// glyphs: Qt then draws each glyph with room around it. Without it, Qt draws
// the plainly smoothed glyph into a box exactly as wide as GDI measures it,
// and where GDI draws a size unsmoothed (Tahoma at 16 px) the ink can start a
// column before that box: the first column of every letter was lost. Where
// ClearType is on, as Windows has it by default, the text looks as before.
QFont::StyleStrategy WindowFontStrategy();

// The engine Qt draws the window's text with, chosen before Qt starts. On
// Windows it is GDI, which draws Tahoma on the rows of the classic text
// metrics the window's labels and lines are sized by (TextHeight.h), and
// which Qt 6.4 draws with anyway. Qt 6.8 draws by DirectWrite unless told
// otherwise, and there (under Wine 10) the "j" of a 16 px label reached a row
// below the label. Elsewhere Qt's own engine stays.
void ChooseWindowTextEngine();

// The platform setting (QT_QPA_PLATFORM) that asks for GDI: Qt's windows
// platform, with the options it names, and fontengine=gdi where it names no
// engine of its own. Any other platform stays as it is.
QByteArray WithGdiTextEngine(const QByteArray& platform);

}  // namespace toolkit
