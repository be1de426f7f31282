#include "toolkit/input/KeyPressFilter.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "toolkit/input/KeyCode.h"

namespace toolkit {

void DeliverKeyPress(const TKeyPressEvent& handler, QKeyEvent* event,
                     const std::function<void(QKeyEvent*)>& takeAsUsual) {
  if (IsAltCharacter(*event)) return event->ignore();
  const std::optional<std::uint8_t> code = handler ? KeyCodeFromEvent(*event) : std::nullopt;
  if (!code) return takeAsUsual(event);
  std::uint8_t key = *code;
  handler(key);
  if (key == 0) return event->accept();
  if (key == *code) return takeAsUsual(event);
  const char32_t replaced = CharacterOfWindows1252Code(key);
  QKeyEvent replacement(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString::fromUcs4(&replaced, 1), event->isAutoRepeat());
  takeAsUsual(&replacement);
  event->setAccepted(replacement.isAccepted());
}

void DeliverInputMethodCommit(QWidget& control, const TKeyPressEvent& handler, QInputMethodEvent* event,
                              const std::function<void(QInputMethodEvent*)>& takeAsUsual) {
  // An input method may commit what it holds when the focus moves, and the
  // handler moves the focus: the control it leaves, hidden by then, takes the
  // commit as text, and no handler runs again from within itself.
  if (!handler || event->commitString().isEmpty() || !control.isVisible() ||
      QApplication::focusWidget() != &control)
    return takeAsUsual(event);
  const QList<uint> characters = event->commitString().toUcs4();
  QString kept;
  bool changed = false;
  qsizetype next = 0;
  // Like keys typed one by one: once a character has taken the focus
  // elsewhere (a key screen ended), the rest go to the control focused now.
  QWidget* const focusedBefore = QApplication::focusWidget();
  while (next < characters.size() && (next == 0 || QApplication::focusWidget() == focusedBefore)) {
    const char32_t character = characters[next++];
    const std::uint8_t code = Windows1252Code(character);
    std::uint8_t key = code;
    handler(key);
    if (key == code) {
      kept.append(QString::fromUcs4(&character, 1));
      continue;
    }
    changed = true;
    if (key == 0) continue;
    const char32_t replaced = CharacterOfWindows1252Code(key);
    kept.append(QString::fromUcs4(&replaced, 1));
  }
  if (next < characters.size()) changed = true;
  if (!changed) return takeAsUsual(event);
  QInputMethodEvent replacement(event->preeditString(), event->attributes());
  replacement.setCommitString(kept, event->replacementStart(), event->replacementLength());
  takeAsUsual(&replacement);
  event->setAccepted(replacement.isAccepted());
  QWidget* focused = QApplication::focusWidget();
  if (next < characters.size() && focused && focused != &control && focused != focusedBefore) {
    QInputMethodEvent rest;
    QString restText;
    for (; next < characters.size(); ++next) {
      const char32_t character = characters[next];
      restText.append(QString::fromUcs4(&character, 1));
    }
    rest.setCommitString(restText);
    QCoreApplication::sendEvent(focused, &rest);
  }
}

}  // namespace toolkit
