/*
 * Sets up a raised frame that fills its own background, and renews or forgets its accessible
 * identity just before its shown state really changes.
 */
#include "toolkit/controls/TPanel.h"

#include "toolkit/controls/Accessible.h"

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

void TPanel::setVisible(bool visible) {
  if (visible && isHidden()) toolkit::RenewAccessibleIdentity(*this);
  else if (!visible && !isHidden()) toolkit::ForgetAccessibleRenewals(*this);
  QFrame::setVisible(visible);
}
