#pragma once

class QStyleOptionButton;
class QWidget;

namespace toolkit {

// Paints a check box or radio button as the style does, but with its caption
// where the classic controls put it: the caption's text height (TextHeight,
// not Qt's) centred in the control, a leftover odd pixel below it, and the
// baseline the font's Windows ascent below the top of that height. Qt centres
// its own text height, which on Linux is not the classic one. The focus frame
// goes with the caption.
void PaintWithClassicCaption(QWidget& control, const QStyleOptionButton& option, bool radio);

}  // namespace toolkit
