// whole_run_driver: one whole run through the program's window, started and
// ended as the program itself is (application object, window, event loop,
// closing the window ends it), driven with keys and clicks on Qt's offscreen
// platform, for a leak checker to watch. Every handler runs, and the run
// passes through typing, pasting, a context menu and another window taking
// the focus.
//
// Exit status: 0 when the run ended on the error list with the lines it
// should have recorded, 1 when it did not.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <string>

#include "TApplication.h"
#include "Typing.h"
#include "Unit1.h"

namespace {

// Generous: under valgrind everything is many times slower.
constexpr int kWaitMs = 60'000;

class Participant {
 public:
  explicit Participant(TForm1& form) : form_(form) {}

  bool TakeWholeRun();

 private:
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_.windowHandle(), key, modifiers);
  }
  void Type(const QString& text) { TypeText(form_.windowHandle(), text); }
  void Click(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form_.windowHandle(), button, Qt::NoModifier,
                      control->mapTo(&form_, control->rect().center()));
  }
  bool SwitchAwayAndBack() {
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other, kWaitMs)) return false;
    other.hide();
    form_.activateWindow();
    return QTest::qWaitForWindowActive(&form_, kWaitMs);
  }
  bool Expect(const std::string& what, const std::string& actual, const std::string& expected) {
    if (actual == expected) return true;
    std::fprintf(stderr, "whole_run_driver: %s is \"%s\", expected \"%s\"\n", what.c_str(), actual.c_str(),
                 expected.c_str());
    return false;
  }

  TForm1& form_;
};

bool Participant::TakeWholeRun() {
  if (!QTest::qWaitForWindowActive(&form_, kWaitMs)) {
    std::fprintf(stderr, "whole_run_driver: the window never became active\n");
    return false;
  }
  Key(Qt::Key_Tab);  // into the intro text and back
  Type("!");
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);  // start
  Key(Qt::Key_A);       // check 1 wrong
  Key(Qt::Key_Space);   // check 2 right
  Key(Qt::Key_Escape);  // check 3 wrong

  QGuiApplication::clipboard()->setText(QString(100'000, QLatin1Char('x')));
  Type(QString::fromUtf8("Compüter"));
  Key(Qt::Key_Backspace);
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_Return);  // check 4 wrong

  Type(QString::fromUtf8("Múlvik Târendo"));
  Key(Qt::Key_Return);  // check 5 right

  Type("VonkaDrel");  // into the lower field
  Click(form_.Edit4, Qt::RightButton);
  Key(Qt::Key_Escape);  // closes the context menu
  Key(Qt::Key_Return);  // check 6 wrong: the upper field is empty

  Click(form_.RadioButton2);
  Click(form_.Button1);  // "Annuleren" clears the choice
  Click(form_.Button2);  // check 7 wrong

  if (!SwitchAwayAndBack()) {
    std::fprintf(stderr, "whole_run_driver: switching to another window and back failed\n");
    return false;
  }
  Key(Qt::Key_Space);  // CheckBox1, focused on coming back
  Click(form_.CheckBox5);
  Click(form_.Button3);  // check 8 right

  Key(Qt::Key_Tab);
  Type("Haal de fouten uit deze zin");
  Key(Qt::Key_Return);  // check 9 right
  Click(form_.Button4);

  bool ok = Expect("the screen shown", form_.Panel8->isVisible() ? "error list" : "another", "error list");
  ok = Expect("the count", form_.Label1->Caption(), "5") && ok;
  const std::string typed4 = "Compüte" + std::string(100'000, 'x');
  const std::string expected[] = {"1: U drukte niet op Enter",
                                  "",
                                  "3: U drukte niet op Backspace",
                                  "4 U typte: \"" + typed4 + "\" in plaats van: \"Computer\"",
                                  "",
                                  "6 U had in het bovenste vakje moeten typen",
                                  "7 U had \"Vogel\" moeten kiezen",
                                  "",
                                  ""};
  const std::array<TLabel*, 9> rows = form_.ErrorRows();
  for (int row = 0; row < 9; ++row)
    ok = Expect("row " + std::to_string(row + 1), rows[row]->Caption(), expected[row]) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  TForm1 form;
  Form1 = &form;
  bool ranWhole = false;
  QTimer::singleShot(0, &form, [&] {
    ranWhole = Participant(form).TakeWholeRun();
    form.close();
  });
  form.ShowAsRequested(StartupShow::Normal);
  const int status = application.Run();
  Form1 = nullptr;
  std::printf("whole_run_driver: %s, event loop ended with %d\n", ranWhole ? "whole run as planned" : "run failed",
              status);
  return ranWhole && status == 0 ? 0 : 1;
}
