/*
 * Sends one click per UTF-16 unit; those from 0x80 up have no key code, just their text.
 */
#include "tests/support/Typing.h"

#include <QTest>

void TypeText(QWindow* window, const QString& text) {
  for (const QChar character : text) {
    const Qt::Key key = character.unicode() < 0x80 ? QTest::asciiToKey(static_cast<char>(character.unicode()))
                                                   : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, window, key, QString(character), Qt::NoModifier);
  }
}
