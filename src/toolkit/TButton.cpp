/*
 * Push button that passes its clicks on to OnClick and wears the default button's frame while it
 * has the focus. Plain Enter goes through click(), so it takes the same path as the mouse, while
 * arrow keys are ignored here and so go on to the parent.
 */
#include "TButton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ArrowKeys.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
}

std::string TButton::Caption() const { return ToUtf8(text()); }

void TButton::SetCaption(const std::string& caption) { setText(FromUtf8(caption)); }

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad modifier is not in the mask, so the keypad's Enter counts as plain.
  const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
  if (enter && plain) {
    event->accept();
    click();
    return;
  }
  if (IsArrowKey(*event)) return event->ignore();
  QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The dark frame is drawn outside a bevel made smaller only for buttons
  // that may become the default.
  if (hasFocus()) option.features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
  painter.drawControl(QStyle::CE_PushButton, option);
}
