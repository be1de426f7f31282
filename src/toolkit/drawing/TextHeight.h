#pragma once

class QFont;

namespace toolkit {

// The height of a line of text in a font as the platform's classic text
// metrics report it: the font's Windows ascent plus descent (OS/2 usWinAscent
// and usWinDescent) scaled to the font's pixel size, each rounded. Labels take
// this height, text areas space their lines by it, and it decides the window's
// scaling. A font without those metrics falls back to its ascent plus descent.
int TextHeight(const QFont& font);

// The part of that height above the baseline (usWinAscent, rounded): where
// the baseline of a line stands below the line's top.
int TextAscent(const QFont& font);

}  // namespace toolkit
