/*
 * Scripts one faultless run as a table of steps, each tying the input on one screen to the screen
 * it leads to. KeyAnswer and ClickAnswer split that input so that Answer sends a single event and
 * nothing slower is timed with it. The steps store no form: a Participant or the form itself is
 * passed in at each call, so one table serves every new form. They have to be played in order, as
 * each starts on the screen the previous one reached.
 */
#include "AnswerSteps.h"

#include <QString>
#include <QTest>
#include <QWindow>

#include "Typing.h"
#include "Unit1.h"

// Keys are sent to the native window and Qt passes them on to the focus widget. windowHandle is
// null until that window has been created, so the form must be shown first.
void Participant::KeyPress(Qt::Key key) { QTest::keyPress(form_.windowHandle(), key); }

void Participant::KeyRelease(Qt::Key key) { QTest::keyRelease(form_.windowHandle(), key); }

void Participant::Key(Qt::Key key) { QTest::keyClick(form_.windowHandle(), key); }

void Participant::Type(const QString& text) { TypeText(form_.windowHandle(), text); }

void Participant::Press(QWidget* control) { QTest::mousePress(control, Qt::LeftButton); }

void Participant::Release(QWidget* control) { QTest::mouseRelease(control, Qt::LeftButton); }

void Participant::Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

namespace {

using Action = std::function<void(Participant&)>;
using Screen = std::function<QWidget*(const TForm1&)>;

void Nothing(Participant&) {}

template <class Control>
Screen ScreenOf(Control* TForm1::*screen) {
  // The member pointer is resolved at the call, so it finds the widget of whichever form is passed
  // in.
  return [screen](const TForm1& form) -> QWidget* { return form.*screen; };
}

AnswerStep KeyAnswer(const char* name, Action prepare, Qt::Key key, Screen next) {
  return {name, std::move(prepare), [key](Participant& p) { p.KeyPress(key); },
          [key](Participant& p) { p.KeyRelease(key); }, std::move(next)};
}

// The press belongs to Prepare because the release completes the click. In check 7, Prepare clicks
// RadioButton2 and presses Button2, and Answer only lets Button2 go.
AnswerStep ClickAnswer(const char* name, Action prepare, TButton* TForm1::*button, Screen next) {
  return {name,
          [prepare = std::move(prepare), button](Participant& p) {
            prepare(p);
            p.Press(p.Form().*button);
          },
          [button](Participant& p) { p.Release(p.Form().*button); }, Nothing, std::move(next)};
}

}  // namespace

const std::vector<AnswerStep>& CompleteRun() {
  // Built on the first call and kept until exit, so the returned reference stays valid between
  // runs.
  static const std::vector<AnswerStep> steps = {
      ClickAnswer("intro: click start", Nothing, &TForm1::Button5, ScreenOf(&TForm1::Memo2)),
      KeyAnswer("check 1: Enter", Nothing, Qt::Key_Return, ScreenOf(&TForm1::Memo3)),
      KeyAnswer("check 2: space", Nothing, Qt::Key_Space, ScreenOf(&TForm1::Memo4)),
      KeyAnswer("check 3: Backspace", Nothing, Qt::Key_Backspace, ScreenOf(&TForm1::Panel1)),
      KeyAnswer(
          "check 4: Enter", [](Participant& p) { p.Type(QStringLiteral("Computer")); }, Qt::Key_Return,
          ScreenOf(&TForm1::Panel2)),
      KeyAnswer(
          "check 5: Enter", [](Participant& p) { p.Type(QString::fromUtf8("Múlvik Târendo")); }, Qt::Key_Return,
          ScreenOf(&TForm1::Panel3)),
      KeyAnswer(
          "check 6: Enter",
          [](Participant& p) {
            // Typing names no target, so the click has to give Edit3 the focus first.
            p.Click(p.Form().Edit3);
            p.Type(QStringLiteral("VonkaDrel"));
          },
          Qt::Key_Return, ScreenOf(&TForm1::Panel4)),
      ClickAnswer(
          "check 7: click Klaar", [](Participant& p) { p.Click(p.Form().RadioButton2); }, &TForm1::Button2,
          ScreenOf(&TForm1::Panel5)),
      ClickAnswer(
          "check 8: click OK",
          [](Participant& p) {
            p.Click(p.Form().CheckBox1);
            p.Click(p.Form().CheckBox5);
          },
          &TForm1::Button3, ScreenOf(&TForm1::Panel7)),
      KeyAnswer(
          "check 9: Enter",
          [](Participant& p) {
            p.Key(Qt::Key_Tab);
            p.Type(QStringLiteral("Haal de fouten uit deze zin"));
          },
          Qt::Key_Return, ScreenOf(&TForm1::Panel6)),
      ClickAnswer("result: click Bekijk", Nothing, &TForm1::Button4, ScreenOf(&TForm1::Panel8)),
  };
  return steps;
}
