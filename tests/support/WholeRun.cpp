/*
 * Holds the scripted run as a table of steps and tells which screen a form shows. A key step
 * presses in Answer and releases in Finish; a click step presses at the end of Prepare and
 * releases in Answer. Controls are kept as member pointers and looked up on the form when a step
 * runs, so one table serves any form.
 */
#include "tests/support/WholeRun.h"

#include <QString>

#include <utility>

#include "window/Unit1.h"

void AnswerStep::Take(Participant& participant) const {
  Prepare(participant);
  Answer(participant);
  Finish(participant);
}

namespace {

using Action = std::function<void(Participant&)>;
using Screen = std::function<QWidget*(const TForm1&)>;

void Nothing(Participant&) {}

// Control is deduced, so memos and panels both fit; the lambda turns either into a QWidget*.
template <class Control>
Screen ScreenOf(Control* TForm1::*screen) {
  return [screen](const TForm1& form) -> QWidget* { return form.*screen; };
}

AnswerStep KeyAnswer(const char* screen, const char* name, Action prepare, Qt::Key key, Screen next) {
  return {screen, name, std::move(prepare), [key](Participant& p) { p.KeyPress(key); },
          [key](Participant& p) { p.KeyRelease(key); }, std::move(next)};
}

// The button goes down after the step's own preparation, leaving the release as the single event
// in Answer.
AnswerStep ClickAnswer(const char* screen, const char* name, Action prepare, TButton* TForm1::*button,
                       Screen next) {
  return {screen,
          name,
          [prepare = std::move(prepare), button](Participant& p) {
            prepare(p);
            p.Press(p.Form().*button);
          },
          [button](Participant& p) { p.Release(p.Form().*button); }, Nothing, std::move(next)};
}

}  // namespace

const std::vector<AnswerStep>& RightRun() {
  // Built on the first call and then shared. Each step leads to the screen the following step
  // answers, so the order matters. The panel numbers do not follow the checks: check 9 is Panel7
  // and the result Panel6.
  static const std::vector<AnswerStep> steps = {
      ClickAnswer("intro", "intro: click start", Nothing, &TForm1::Button5, ScreenOf(&TForm1::Memo2)),
      KeyAnswer("check 1", "check 1: Enter", Nothing, Qt::Key_Return, ScreenOf(&TForm1::Memo3)),
      KeyAnswer("check 2", "check 2: space", Nothing, Qt::Key_Space, ScreenOf(&TForm1::Memo4)),
      KeyAnswer("check 3", "check 3: Backspace", Nothing, Qt::Key_Backspace, ScreenOf(&TForm1::Panel1)),
      KeyAnswer(
          "check 4", "check 4: Enter", [](Participant& p) { p.Type(QStringLiteral("Computer")); },
          Qt::Key_Return, ScreenOf(&TForm1::Panel2)),
      KeyAnswer(
          "check 5", "check 5: Enter", [](Participant& p) { p.Type(QString::fromUtf8("Múlvik Târendo")); },
          Qt::Key_Return, ScreenOf(&TForm1::Panel3)),
      KeyAnswer(
          "check 6", "check 6: Enter",
          [](Participant& p) {
            // Typed keys go to the widget with the focus, so the field is clicked first.
            p.Click(p.Form().Edit3);
            p.Type(QStringLiteral("VonkaDrel"));
          },
          Qt::Key_Return, ScreenOf(&TForm1::Panel4)),
      ClickAnswer(
          "check 7", "check 7: click Klaar", [](Participant& p) { p.Click(p.Form().RadioButton2); },
          &TForm1::Button2, ScreenOf(&TForm1::Panel5)),
      ClickAnswer(
          "check 8", "check 8: click OK",
          [](Participant& p) {
            p.Click(p.Form().CheckBox1);
            p.Click(p.Form().CheckBox5);
          },
          &TForm1::Button3, ScreenOf(&TForm1::Panel7)),
      KeyAnswer(
          "check 9", "check 9: Enter",
          [](Participant& p) {
            p.Key(Qt::Key_Tab);
            p.Type(QStringLiteral("Haal de fouten uit deze zin"));
          },
          Qt::Key_Return, ScreenOf(&TForm1::Panel6)),
      ClickAnswer("result", "result: click Bekijk", Nothing, &TForm1::Button4, ScreenOf(&TForm1::Panel8)),
  };
  return steps;
}

std::string ShownScreen(const TForm1& form) {
  const std::pair<const char*, QWidget*> screens[] = {
      {"intro", form.Memo1},   {"check 1", form.Memo2},  {"check 2", form.Memo3},  {"check 3", form.Memo4},
      {"check 4", form.Panel1}, {"check 5", form.Panel2}, {"check 6", form.Panel3}, {"check 7", form.Panel4},
      {"check 8", form.Panel5}, {"check 9", form.Panel7}, {"result", form.Panel6},  {"error list", form.Panel8}};
  std::string shown;
  for (const auto& [name, control] : screens) {
    // isVisible() also requires the ancestors to be shown, so a hidden form gives "".
    if (!control->isVisible()) continue;
    if (!shown.empty()) return "several";
    shown = name;
  }
  return shown;
}
