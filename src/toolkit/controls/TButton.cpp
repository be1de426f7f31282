#include "toolkit/controls/TButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/input/ArrowKeys.h"
#include "toolkit/input/ClickFocus.h"

using toolkit::FocusOnLeftPress;
using toolkit::FromUtf8;
using toolkit::IsArrowKey;
using toolkit::TakeFocusOnLeftClickOnly;
using toolkit::ToUtf8;

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  TakeFocusOnLeftClickOnly(*this);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
}

std::string TButton::Caption() const { return ToUtf8(text()); }

void TButton::SetCaption(const std::string& caption) { setText(FromUtf8(caption)); }

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
  if (enter && plain) {
    event->accept();
    click();
    return;
  }
  if (IsArrowKey(*event)) return event->ignore();
  QPushButton::keyPressEvent(event);
}

// Qt paints and flushes a released button at once, before it reports the
// click; the handler then mostly switches screens, and the button's picture
// would be flushed only to be painted over. Its repaint instead waits for the
// next frame, with whatever the handler changed.
void TButton::ReleaseWithRepaintDeferred(const std::function<void()>& release) {
  if (!updatesEnabled()) return release();
  QPointer<TButton> guard(this);
  setUpdatesEnabled(false);
  release();
  if (guard) setUpdatesEnabled(true);  // schedules the button's repaint
}

void TButton::mouseReleaseEvent(QMouseEvent* event) {
  ReleaseWithRepaintDeferred([this, event] { QPushButton::mouseReleaseEvent(event); });
}

void TButton::keyReleaseEvent(QKeyEvent* event) {
  ReleaseWithRepaintDeferred([this, event] { QPushButton::keyReleaseEvent(event); });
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

void TButton::mousePressEvent(QMouseEvent* event) {
  FocusOnLeftPress(*this, *event);
  QPushButton::mousePressEvent(event);
}
