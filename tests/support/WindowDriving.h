#pragma once

#include <QString>
#include <QWidget>

#include "tests/support/Typing.h"

class TForm;

// Shows the window and waits until it is the active window.
void ShowAndActivate(TForm& form);

// A window of some other program: while it is active the form is not.
class OtherWindow {
 public:
  OtherWindow();
  // Takes the activation from whichever window has it.
  void TakeActivation();

 private:
  QWidget window_;
};

// Gives the activation back to the form and waits for it.
void Reactivate(TForm& form);

// Where the platform delivers a key: the focused widget, or the active window
// when no widget has the focus.
QWidget* KeyTarget();

// One press of a key held down: the first press, then autoRepeat presses.
// Returns whether a widget took it.
bool PressHeldKey(Qt::Key key, bool autoRepeat, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString& text = {});
void ReleaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
