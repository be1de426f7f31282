/*
 * Puts the toolkit's focus, arrow key and painting rules in front of QCheckBox, which still does
 * the toggling itself.
 */
#include "toolkit/controls/TCheckBox.h"

#include <QMouseEvent>
#include <QStyleOptionButton>

#include "toolkit/drawing/ClassicCaption.h"
#include "toolkit/input/ArrowKeys.h"
#include "toolkit/input/ClickFocus.h"

using toolkit::FocusOnLeftPress;
using toolkit::FromUtf8;
using toolkit::IsArrowKey;
using toolkit::PaintWithClassicCaption;
using toolkit::TakeFocusOnLeftClickOnly;
using toolkit::ToUtf8;

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
  setTristate(false);
  TakeFocusOnLeftClickOnly(*this);
}

std::string TCheckBox::Caption() const { return ToUtf8(text()); }

void TCheckBox::SetCaption(const std::string& caption) { setText(FromUtf8(caption)); }

void TCheckBox::keyPressEvent(QKeyEvent* event) {
  // QCheckBox would use an arrow key to move the focus among neighbouring buttons; ignored, it
  // goes on to the parent widget.
  if (IsArrowKey(*event)) return event->ignore();
  QCheckBox::keyPressEvent(event);
}

bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TCheckBox::mousePressEvent(QMouseEvent* event) {
  // Focus is dealt with first, so it is settled before Qt begins the click.
  FocusOnLeftPress(*this, *event);
  QCheckBox::mousePressEvent(event);
}

void TCheckBox::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  PaintWithClassicCaption(*this, option, false);
}
