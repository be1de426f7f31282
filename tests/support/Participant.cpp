/*
 * Turns a participant's actions into QTest events. Keys go to the form's QWindow, so Qt picks the
 * widget with the focus, while left-button events go straight to the control. The form must have
 * its native window first, because windowHandle() is null before that.
 */
#include "tests/support/Participant.h"

#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "tests/support/Typing.h"
#include "window/Unit1.h"

void Participant::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(form_.windowHandle(), key, modifiers);
}

void Participant::KeyPress(Qt::Key key) { QTest::keyPress(form_.windowHandle(), key); }

void Participant::KeyRelease(Qt::Key key) { QTest::keyRelease(form_.windowHandle(), key); }

void Participant::RepeatKey(Qt::Key key) {
  // Return carries "\r" as its text; other keys repeat without text.
  const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
  QTest::simulateEvent(form_.windowHandle(), true, key, Qt::NoModifier, text, true);
}

void Participant::Type(const QString& text) { TypeText(form_.windowHandle(), text); }

void Participant::Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void Participant::Press(QWidget* control) { QTest::mousePress(control, Qt::LeftButton); }

void Participant::Release(QWidget* control) { QTest::mouseRelease(control, Qt::LeftButton); }

void Participant::RightClick(QWidget* control) {
  QTest::mouseClick(form_.windowHandle(), Qt::RightButton, Qt::NoModifier,
                    control->mapTo(&form_, control->rect().center()));
}

// Each of the two waits may take waitMs. The other window is a local and disappears on return.
bool Participant::SwitchAwayAndBack(int waitMs) {
  QWidget other;
  other.setWindowTitle(QStringLiteral("Ander programma"));
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  if (!QTest::qWaitForWindowActive(&other, waitMs)) return false;
  form_.activateWindow();
  return QTest::qWaitForWindowActive(&form_, waitMs);
}
