// The error list with long answers: from the click on "Bekijk de fouten" (the
// mouse button's release) until the list is painted, flushed and handled by
// the display server, after a run whose answers at check 4 and check 9 are
// LENGTH characters long (set into the field as a paste would, then Enter).
//
// The yardstick, timed the same way in the same process, each run of the
// program alternating with one of it: a plain Qt window switched by a click
// from one panel of nine labels to another, as the list has nine rows.
//
// Usage: bench_error_list RUNS LENGTH...
// Prints per length: length=N median_us=N p99_us=N max_us=N, then the
// yardstick of those runs: plain length=N median_us=N p99_us=N max_us=N
#include <QApplication>
#include <QString>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/PaintWatch.h"
#include "bench/PanelSwitch.h"
#include "bench/Percentile.h"
#include "bench/SwitchTiming.h"
#include "tests/support/RepeatedText.h"
#include "tests/support/WholeRun.h"
#include "toolkit/controls/TApplication.h"
#include "window/LocalRunClock.h"
#include "window/Unit1.h"

using toolkit::StartupShow;

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bench_error_list: %s\n", what.c_str());
  std::exit(1);
}

double TimeErrorList(PaintWatch& watch, const RunClock& clock, qsizetype length) {
  ::Run = TestRun{};
  auto form = std::make_unique<TForm1>([&clock] { return clock.Now(); });
  Form1 = form.get();
  watch.Watch(form.get());
  form->ShowAsRequested(StartupShow::Normal);
  if (!AwaitPaint(watch)) Fail("the window was not painted");

  Participant participant(*form);
  const std::vector<AnswerStep>& steps = RightRun();
  for (std::size_t s = 0; s + 1 < steps.size(); ++s) {
    const std::string screen = steps[s].Screen;
    if (screen == "check 4") {
      form->Edit1->QLineEdit::setText(RepeatedText(QString::fromUtf8("Computer Múlvik € "), length));
    } else if (screen == "check 9") {
      participant.Key(Qt::Key_Tab);  // into the field, as the participant does
      form->Edit5->QLineEdit::setText(RepeatedText(QString::fromUtf8("Haal de vauten uit, é č. "), length));
    } else {
      steps[s].Prepare(participant);
    }
    steps[s].Answer(participant);
    steps[s].Finish(participant);
    Settle();
  }
  const AnswerStep& list = steps.back();
  list.Prepare(participant);
  Settle();
  SwitchTime time{};
  if (!TimeSwitch(watch, list.NextScreen(*form), [&] { list.Answer(participant); }, time))
    Fail("the error list was not painted");
  if (::Run.ErrorCount != 2) Fail("the run counted " + std::to_string(::Run.ErrorCount) + " errors, not 2");

  Form1 = nullptr;
  form.reset();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return time.total;
}

// The yardstick's switch, a click as on "Bekijk de fouten": the mouse button
// pressed before, its release timed.
double TimePlainSwitch(PaintWatch& watch) {
  auto window = std::make_unique<PanelSwitchWindow>(9);
  watch.Watch(window.get());
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) Fail("the yardstick did not become active");
  if (!AwaitPaint(watch)) Fail("the yardstick was not painted");
  QTest::mousePress(window.get(), Qt::LeftButton);
  Settle();
  SwitchTime time{};
  if (!TimeSwitch(watch, window->NextPanel(), [&] { QTest::mouseRelease(window.get(), Qt::LeftButton); }, time))
    Fail("the yardstick did not switch");
  window.reset();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return time.total;
}

void PrintFigures(const char* side, qsizetype length, const std::vector<double>& us) {
  std::printf("%slength=%lld median_us=%.0f p99_us=%.0f max_us=%.0f\n", side, static_cast<long long>(length),
              Percentile(us, 0.5), Percentile(us, 0.99), Percentile(us, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) Fail("usage: bench_error_list RUNS LENGTH...");
  const int runs = std::atoi(argv[1]);
  if (runs <= 0) Fail("RUNS must be a positive number");
  TApplication application(argc, argv);
  const RunClock clock = StartLocalRunClock();
  PaintWatch watch;
  qApp->installEventFilter(&watch);
  for (int i = 2; i < argc; ++i) {
    const qsizetype length = std::atoll(argv[i]);
    std::vector<double> program, plain;
    // Which side goes first alternates too.
    for (int run = 0; run < runs; ++run) {
      if (run % 2 == 0) plain.push_back(TimePlainSwitch(watch));
      program.push_back(TimeErrorList(watch, clock, length));
      if (run % 2 == 1) plain.push_back(TimePlainSwitch(watch));
    }
    PrintFigures("", length, program);
    PrintFigures("plain ", length, plain);
  }
  return 0;
}
