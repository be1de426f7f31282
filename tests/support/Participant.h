#pragma once

#include <Qt>

class QString;
class QWidget;
class TForm1;

// Drives the program's window as a participant does, with real Qt input
// events: keys go to whatever has the focus, mouse buttons to controls.
class Participant {
 public:
  explicit Participant(TForm1& form) : form_(form) {}

  TForm1& Form() const { return form_; }

  // A key pressed and let go.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void KeyPress(Qt::Key key);
  void KeyRelease(Qt::Key key);
  // A press that is the auto-repeat of a held key.
  void RepeatKey(Qt::Key key);
  // Typing text, one key per character.
  void Type(const QString& text);

  // The left button on the control: pressed and let go, or one half of that.
  void Click(QWidget* control);
  void Press(QWidget* control);
  void Release(QWidget* control);
  // The right button in the middle of the control, through the window as the
  // platform delivers it, so a text control opens its context menu.
  void RightClick(QWidget* control);

  // Another program's window takes the activation, then the participant comes
  // back to this one. False when either did not become active within waitMs.
  bool SwitchAwayAndBack(int waitMs = 5000);

 private:
  TForm1& form_;
};
