#pragma once

#include <Qt>

#include <functional>
#include <vector>

class QString;
class QWidget;
class TForm1;

// Drives the window as a participant does: keys go to whatever has the focus,
// mouse buttons go to controls, all as real Qt input events.
class Participant {
 public:
  explicit Participant(TForm1& form) : form_(form) {}

  void KeyPress(Qt::Key key);
  void KeyRelease(Qt::Key key);
  void Key(Qt::Key key);
  void Type(const QString& text);
  void Press(QWidget* control);
  void Release(QWidget* control);
  void Click(QWidget* control);

  TForm1& Form() const { return form_; }

 private:
  TForm1& form_;
};

// One answer of a complete, faultless run. Answer is the one input event that
// makes the window's handler run: a key press, or the mouse button's release
// that completes a click. Prepare is what comes before it on the screen
// (typing, choosing, pressing the mouse button); Finish what follows it (the
// key's release). NextScreen is the screen the answer leads to.
struct AnswerStep {
  const char* Name;
  std::function<void(Participant&)> Prepare;
  std::function<void(Participant&)> Answer;
  std::function<void(Participant&)> Finish;
  std::function<QWidget*(const TForm1&)> NextScreen;
};

// The eleven answers from the intro screen to the error list.
const std::vector<AnswerStep>& CompleteRun();
