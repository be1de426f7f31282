/*
 * Passes a key's character code through the handler, then drops the key, forwards the original
 * event or sends a substitute, depending on what the handler left in it.
 */
#include "KeyPressFilter.h"

#include <QKeyEvent>

#include "KeyCode.h"

void DeliverKeyPress(const TKeyPressEvent& handler, QKeyEvent* event,
                     const std::function<void(QKeyEvent*)>& takeAsUsual) {
  // Without a handler there is no code, so the key goes straight to the control.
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
  // The control saw only the substitute, so its verdict is copied to the event Qt is delivering.
  event->setAccepted(replacement.isAccepted());
}
