/*
 * Takes clicks out of a control's focus policy, then focuses it by hand on a left press if
 * enabled.
 */
#include "toolkit/input/ClickFocus.h"

#include <QMouseEvent>
#include <QWidget>

namespace toolkit {

void TakeFocusOnLeftClickOnly(QWidget& control) { control.setFocusPolicy(Qt::TabFocus); }

void FocusOnLeftPress(QWidget& control, const QMouseEvent& event) {
  if (event.button() == Qt::LeftButton && control.isEnabled()) control.setFocus(Qt::MouseFocusReason);
}

}  // namespace toolkit
