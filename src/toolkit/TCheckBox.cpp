/*
 * Two-state check box that takes a click anywhere in its rectangle, not just on the box and its
 * text, and leaves arrow keys to its parent.
 */
#include "TCheckBox.h"

#include "ArrowKeys.h"

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
  setTristate(false);
  setFocusPolicy(Qt::StrongFocus);
}

std::string TCheckBox::Caption() const { return ToUtf8(text()); }

void TCheckBox::SetCaption(const std::string& caption) { setText(FromUtf8(caption)); }

void TCheckBox::keyPressEvent(QKeyEvent* event) {
  if (IsArrowKey(*event)) return event->ignore();
  QCheckBox::keyPressEvent(event);
}

bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }
