#include "TEdit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <limits>

#include "TextHeight.h"

namespace {
// Sunken border, inner margin and the space above and below the text.
constexpr int kFrameAndMargins = 8;
}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());
  setFrame(true);
  setFocusPolicy(Qt::StrongFocus);
}

std::string TEdit::Text() const { return ToUtf8(text()); }

void TEdit::SetText(const std::string& text) { setText(FromUtf8(text)); }

int TEdit::FittedHeight() const { return TextHeight(font()) + kFrameAndMargins; }

void TEdit::keyPressEvent(QKeyEvent* event) {
  DeliverKeyPress(OnKeyPress, event, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); });
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  DeliverInputMethodCommit(*this, OnKeyPress, event,
                           [this](QInputMethodEvent* commit) { QLineEdit::inputMethodEvent(commit); });
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      break;
    default:
      selectAll();
  }
}

void TEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) resize(width(), FittedHeight());
}
