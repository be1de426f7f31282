/*
 * Leaves the choosing within a group to Qt and changes what surrounds it: captions go in and out
 * as UTF-8, focus follows the left press, and the caption is painted by a shared helper.
 */
#include "toolkit/controls/TRadioButton.h"

#include <QMouseEvent>
#include <QStyleOptionButton>

#include "toolkit/drawing/ClassicCaption.h"
#include "toolkit/input/ClickFocus.h"

using toolkit::FocusOnLeftPress;
using toolkit::FromUtf8;
using toolkit::PaintWithClassicCaption;
using toolkit::TakeFocusOnLeftClickOnly;
using toolkit::ToUtf8;

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  setAutoExclusive(true);
  TakeFocusOnLeftClickOnly(*this);
}

std::string TRadioButton::Caption() const { return ToUtf8(text()); }

void TRadioButton::SetCaption(const std::string& caption) { setText(FromUtf8(caption)); }

void TRadioButton::SetChecked(bool checked) {
  // Only unchecking a chosen button needs the detour below.
  if (checked || !isChecked()) return setChecked(checked);
  // An exclusive group refuses to lose its chosen button; step out of it for a moment.
  setAutoExclusive(false);
  // Handlers of the toggled signal run inside this call, while the button is still outside its
  // group.
  setChecked(false);
  setAutoExclusive(true);
}

bool TRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TRadioButton::mousePressEvent(QMouseEvent* event) {
  FocusOnLeftPress(*this, *event);
  QRadioButton::mousePressEvent(event);
}

void TRadioButton::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  PaintWithClassicCaption(*this, option, true);
}
