// whole_run_driver: one whole run through the program's window, started and
// ended as the program itself is (application object, window, event loop,
// closing the window ends it), driven with keys and clicks on Qt's offscreen
// platform, for a leak checker to watch. Every handler runs, and the run
// passes through typing, pasting, a context menu and another window taking
// the focus: the right run, with answers of its own on the screens it names.
//
// Exit status: 0 when the run ended on the error list with the lines it
// should have recorded, 1 when it did not.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "tests/support/Participant.h"
#include "tests/support/WholeRun.h"
#include "toolkit/controls/TApplication.h"
#include "window/LocalRunClock.h"
#include "window/Unit1.h"

using toolkit::StartupShow;

namespace {

// Generous: under valgrind everything is many times slower.
constexpr int kWaitMs = 60'000;

bool Expect(const std::string& what, const std::string& actual, const std::string& expected) {
  if (actual == expected) return true;
  std::fprintf(stderr, "whole_run_driver: %s is \"%s\", expected \"%s\"\n", what.c_str(), actual.c_str(),
               expected.c_str());
  return false;
}

// The answers this run gives otherwise than the right run does, by the screen
// they answer; every other screen gets the right run's answer.
std::map<std::string, std::function<void(Participant&)>> OtherAnswers(bool& switchedBack) {
  return {
      {"intro",
       [](Participant& p) {
         p.Key(Qt::Key_Tab);  // into the intro text and back
         p.Type("!");
         p.Key(Qt::Key_Tab);
         p.Key(Qt::Key_Return);  // start
       }},
      {"check 1", [](Participant& p) { p.Key(Qt::Key_A); }},       // wrong
      {"check 3", [](Participant& p) { p.Key(Qt::Key_Escape); }},  // wrong
      {"check 4",
       [](Participant& p) {
         QGuiApplication::clipboard()->setText(QString(100'000, QLatin1Char('x')));
         p.Type(QString::fromUtf8("Compüter"));
         p.Key(Qt::Key_Backspace);
         p.Key(Qt::Key_V, Qt::ControlModifier);
         p.Key(Qt::Key_Return);  // wrong
       }},
      {"check 6",
       [](Participant& p) {
         p.Type("VonkaDrel");  // into the lower field
         p.RightClick(p.Form().Edit4);
         p.Key(Qt::Key_Escape);  // closes the context menu
         p.Key(Qt::Key_Return);  // wrong: the upper field is empty
       }},
      {"check 7",
       [](Participant& p) {
         p.Click(p.Form().RadioButton2);
         p.Click(p.Form().Button1);  // "Annuleren" clears the choice
         p.Click(p.Form().Button2);  // wrong
       }},
      {"check 8",
       [&switchedBack](Participant& p) {
         switchedBack = p.SwitchAwayAndBack(kWaitMs);
         p.Key(Qt::Key_Space);  // CheckBox1, focused on coming back
         p.Click(p.Form().CheckBox5);
         p.Click(p.Form().Button3);  // right
       }},
  };
}

bool TakeWholeRun(TForm1& form) {
  if (!QTest::qWaitForWindowActive(&form, kWaitMs)) {
    std::fprintf(stderr, "whole_run_driver: the window never became active\n");
    return false;
  }
  Participant participant(form);
  bool switchedBack = true;
  const auto otherAnswers = OtherAnswers(switchedBack);
  for (const AnswerStep& step : RightRun()) {
    if (!Expect("the screen shown", ShownScreen(form), step.Screen)) return false;
    const auto other = otherAnswers.find(step.Screen);
    if (other != otherAnswers.end())
      other->second(participant);
    else
      step.Take(participant);
    if (!switchedBack) {
      std::fprintf(stderr, "whole_run_driver: switching to another window and back failed\n");
      return false;
    }
  }

  bool ok = Expect("the screen shown", ShownScreen(form), "error list");
  ok = Expect("the count", form.Label1->Caption(), "5") && ok;
  // The paste fills the field up to its ten thousand characters.
  const std::string typed4 = "Compüte" + std::string(10'000 - 7, 'x');
  const std::string expected[] = {"1: U drukte niet op Enter",
                                  "",
                                  "3: U drukte niet op Backspace",
                                  "4 U typte: \"" + typed4 + "\" in plaats van: \"Computer\"",
                                  "",
                                  "6 U had in het bovenste vakje moeten typen",
                                  "7 U had \"Vogel\" moeten kiezen",
                                  "",
                                  ""};
  const std::array<TLabel*, 9> rows = form.ErrorRows();
  for (int row = 0; row < 9; ++row)
    ok = Expect("row " + std::to_string(row + 1), rows[row]->Caption(), expected[row]) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  const RunClock clock = StartLocalRunClock();
  TForm1 form([&clock] { return clock.Now(); });
  Form1 = &form;
  bool ranWhole = false;
  QTimer::singleShot(0, &form, [&] {
    ranWhole = TakeWholeRun(form);
    form.close();
  });
  form.ShowAsRequested(StartupShow::Normal);
  const int status = application.Run();
  Form1 = nullptr;
  std::printf("whole_run_driver: %s, event loop ended with %d\n", ranWhole ? "whole run as planned" : "run failed",
              status);
  return ranWhole && status == 0 ? 0 : 1;
}
