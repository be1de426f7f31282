// expected_screens OUT_DIR STEP...: the program's window in this process, given
// the same keys whole_run_test.sh types into the real program, in the same
// notation as xdotool ("key Return", "key shift+Tab", "type computer"). After
// each step it saves the client area as Qt draws it, expected-NN.png (NN from
// 01, the screen the step leads to), for the test to hold the real program's
// screens against pixel for pixel. At the end it prints the count and the
// error lines the window shows (count=..., line1=... to line9=...).
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWindow>

#include <cstdio>

#include "tests/support/Typing.h"
#include "toolkit/controls/TApplication.h"
#include "window/LocalRunClock.h"
#include "window/Unit1.h"

using toolkit::StartupShow;

namespace {

struct NamedKey {
  const char* name;
  Qt::Key key;
};

constexpr NamedKey kKeys[] = {
    {"Return", Qt::Key_Return}, {"BackSpace", Qt::Key_Backspace}, {"space", Qt::Key_Space},
    {"Tab", Qt::Key_Tab},       {"Escape", Qt::Key_Escape},       {"End", Qt::Key_End},
    {"asciicircum", Qt::Key_AsciiCircum},
};

bool PressKey(QWindow* window, QString name) {
  Qt::KeyboardModifiers modifiers;
  if (name.startsWith(QLatin1String("shift+"))) {
    modifiers = Qt::ShiftModifier;
    name = name.mid(6);
  } else if (name.startsWith(QLatin1String("ctrl+"))) {
    modifiers = Qt::ControlModifier;
    name = name.mid(5);
  }
  for (const NamedKey& named : kKeys) {
    if (name == QLatin1String(named.name)) {
      // Shift+Tab arrives as Backtab, as from the platform.
      const Qt::Key key = named.key == Qt::Key_Tab && modifiers ? Qt::Key_Backtab : named.key;
      QTest::keyClick(window, key, modifiers);
      return true;
    }
  }
  if (name.size() == 1 && name[0].isLetter() && name[0].unicode() < 0x80) {
    QTest::sendKeyEvent(QTest::Click, window, QTest::asciiToKey(name[0].toLatin1()), name, modifiers);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  // The program's application object takes no arguments: they are read here
  // (paths and key names, in the ANSI code page main() has them in).
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: expected_screens OUT_DIR STEP...\n");
    return 2;
  }
  const QDir out(arguments[1]);
  const RunClock clock = StartLocalRunClock();
  TForm1 form([&clock] { return clock.Now(); });
  Form1 = &form;
  form.ShowAsRequested(StartupShow::Normal);
  if (!QTest::qWaitForWindowActive(&form)) {
    std::fprintf(stderr, "expected_screens: the window did not become active\n");
    return 1;
  }
  QWindow* window = form.windowHandle();
  for (qsizetype step = 2; step < arguments.size(); ++step) {
    const QString& text = arguments[step];
    for (const QString& action : text.split(QLatin1Char(';'))) {
      if (action.startsWith(QLatin1String("key "))) {
        if (!PressKey(window, action.mid(4))) {
          std::fprintf(stderr, "expected_screens: unknown key in \"%s\"\n", qPrintable(text));
          return 2;
        }
      } else if (action.startsWith(QLatin1String("type "))) {
        TypeText(window, action.mid(5));
      } else {
        std::fprintf(stderr, "expected_screens: unknown step \"%s\"\n", qPrintable(text));
        return 2;
      }
      QApplication::processEvents();
    }
    std::printf("step %lld count=%s\n", static_cast<long long>(step - 1), form.Label1->Caption().c_str());
    const QString file = out.filePath(QStringLiteral("expected-%1.png").arg(step - 1, 2, 10, QLatin1Char('0')));
    if (!form.grab().save(file)) {
      std::fprintf(stderr, "expected_screens: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  std::printf("count=%s\n", form.Label1->Caption().c_str());
  int number = 1;
  for (TLabel* line : {form.Label20, form.Label21, form.Label22, form.Label23, form.Label24, form.Label25,
                       form.Label26, form.Label27, form.Label28})
    std::printf("line%d=%s\n", number++, line->Caption().c_str());
  return 0;
}
