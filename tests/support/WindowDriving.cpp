/*
 * Moves the activation between windows and sends key events directly to the widget due to get
 * them. A failed ASSERT_TRUE leaves just the helper, so the calling test carries on.
 */
#include "tests/support/WindowDriving.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "toolkit/controls/TForm.h"

void ShowAndActivate(TForm& form) {
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

OtherWindow::OtherWindow() {
  window_.setWindowTitle(QStringLiteral("Ander programma"));
  window_.resize(200, 100);
}

void OtherWindow::TakeActivation() {
  window_.show();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
}

void Reactivate(TForm& form) {
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

QWidget* KeyTarget() {
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  return QApplication::activeWindow();
}

bool PressHeldKey(Qt::Key key, bool autoRepeat, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
  // sendEvent returns after the handlers have run, so the accepted flag can be read at once.
  QApplication::sendEvent(KeyTarget(), &press);
  return press.isAccepted();
}

void ReleaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  // The target is looked up anew: if the press moved the focus, the release goes to the new
  // widget.
  QApplication::sendEvent(KeyTarget(), &release);
}
