#pragma once

class QMouseEvent;
class QWidget;

namespace toolkit {

// Push buttons, check boxes and radio buttons take the focus from a click of
// the left button only: a right or middle click leaves the focus where it
// was. Their focus policy leaves clicks out (Tab still stops on them), and
// the left press focuses them itself, before the control sees it.
void TakeFocusOnLeftClickOnly(QWidget& control);
void FocusOnLeftPress(QWidget& control, const QMouseEvent& event);

}  // namespace toolkit
