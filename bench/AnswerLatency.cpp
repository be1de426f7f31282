// The time one answer takes to show on screen, over many complete runs.
//
// Time of one answer: from just before the input event that makes the handler
// run is handed to Qt (the key press; for a click the mouse button's release,
// which completes it), through its delivery, the handler and the switch of
// screens, until the backing-store sync that painted the newly shown screen
// has returned, so the window's new picture was flushed, and the display
// server has handled that flush (one round trip on xcb; nothing on
// offscreen). Between the input and the paint, events are processed by calling
// QCoreApplication::processEvents in a loop, as the event loop would. What
// comes before the answer (typing, choosing, the mouse button's press) is not
// timed and its repaints are finished before the clock starts; the key's
// release comes after the clock has stopped.
//
// The yardstick, timed the same way in the same process, each complete run of
// the program alternating with one of it: a plain Qt window switched eleven
// times by the Enter key between two panels of three labels each, as most of
// the program's check screens have.
//
// Usage: bench_answer [RUNS] [--detail]
// Prints: answers=N all median_us=N p99_us=N max_us=N, then
// yardstick switches=N median_us=N p99_us=N max_us=N, and with --detail one
// line per answer, split into: input until the handler shows the next screen;
// from there until the sync has flushed (rest of the handler, painting, and
// the round trip the xcb backing store makes before it paints over what it
// flushed last time); the display server's part.
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/PaintWatch.h"
#include "bench/PanelSwitch.h"
#include "bench/Percentile.h"
#include "bench/SwitchTiming.h"
#include "tests/support/WholeRun.h"
#include "toolkit/controls/TApplication.h"
#include "window/LocalRunClock.h"
#include "window/Unit1.h"

using toolkit::StartupShow;

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bench_answer: %s\n", what.c_str());
  std::exit(1);
}

void AwaitPaint(const PaintWatch& watch, const char* what) {
  if (!AwaitPaint(watch)) Fail(std::string("no paint within 5 s after: ") + what);
}

struct Timing {
  std::vector<double> total, toSwitch, painting, server;

  void Add(const SwitchTime& time) {
    total.push_back(time.total);
    toSwitch.push_back(time.toSwitch);
    painting.push_back(time.painting);
    server.push_back(time.server);
  }
};

// One complete run of the program, each answer timed.
void TimeProgramRun(PaintWatch& watch, const RunClock& clock, std::vector<Timing>& perStep, Timing& all) {
  const std::vector<AnswerStep>& steps = RightRun();
  ::Run = TestRun{};
  auto form = std::make_unique<TForm1>([&clock] { return clock.Now(); });
  Form1 = form.get();
  watch.Watch(form.get());
  form->ShowAsRequested(StartupShow::Normal);
  if (!QTest::qWaitForWindowActive(form.get())) Fail("the window did not become active");
  AwaitPaint(watch, "showing the window");

  Participant participant(*form);
  for (std::size_t s = 0; s < steps.size(); ++s) {
    const AnswerStep& step = steps[s];
    step.Prepare(participant);
    Settle();
    QWidget* next = step.NextScreen(*form);
    SwitchTime time{};
    if (!TimeSwitch(watch, next, [&] { step.Answer(participant); }, time))
      Fail(std::string("no paint within 5 s after: ") + step.Name);
    step.Finish(participant);
    if (!next->isVisible()) Fail(std::string("the next screen is not shown after: ") + step.Name);
    perStep[s].Add(time);
    all.Add(time);
  }
  if (::Run.ErrorCount != 0) Fail("a faultless run counted " + std::to_string(::Run.ErrorCount) + " errors");

  Form1 = nullptr;
  form.reset();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The yardstick's run: as many switches as a run has answers.
void TimePlainRun(PaintWatch& watch, std::size_t switches, Timing& plain) {
  auto window = std::make_unique<PanelSwitchWindow>(3);
  watch.Watch(window.get());
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) Fail("the yardstick did not become active");
  AwaitPaint(watch, "showing the yardstick");
  for (std::size_t s = 0; s < switches; ++s) {
    Settle();
    QWidget* next = window->NextPanel();
    SwitchTime time{};
    if (!TimeSwitch(watch, next, [&] { QTest::keyPress(window->windowHandle(), Qt::Key_Return); }, time))
      Fail("no paint within 5 s after a switch of the yardstick");
    QTest::keyRelease(window->windowHandle(), Qt::Key_Return);
    if (!next->isVisible()) Fail("the yardstick did not switch");
    plain.Add(time);
  }
  window.reset();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Summarize(const char* label, const Timing& t, bool components) {
  std::printf("%s median_us=%.0f p99_us=%.0f max_us=%.0f", label, Percentile(t.total, 0.5),
              Percentile(t.total, 0.99), Percentile(t.total, 1.0));
  if (components)
    std::printf(" | median/p99: to switch %.0f/%.0f, to flushed %.0f/%.0f, server %.0f/%.0f",
                Percentile(t.toSwitch, 0.5), Percentile(t.toSwitch, 0.99), Percentile(t.painting, 0.5),
                Percentile(t.painting, 0.99), Percentile(t.server, 0.5), Percentile(t.server, 0.99));
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 200;
  bool detail = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--detail") == 0)
      detail = true;
    else
      runs = std::atoi(argv[i]);
  }
  if (runs <= 0) Fail("RUNS must be a positive number");

  TApplication application(argc, argv);
  const RunClock clock = StartLocalRunClock();
  PaintWatch watch;
  qApp->installEventFilter(&watch);

  const std::vector<AnswerStep>& steps = RightRun();
  std::vector<Timing> perStep(steps.size());
  Timing all, plain;
  // Which side goes first alternates too.
  for (int run = 0; run < runs; ++run) {
    if (run % 2 == 0) TimePlainRun(watch, steps.size(), plain);
    TimeProgramRun(watch, clock, perStep, all);
    if (run % 2 == 1) TimePlainRun(watch, steps.size(), plain);
  }

  std::printf("answers=%zu ", all.total.size());
  Summarize("all", all, detail);
  std::printf("yardstick switches=%zu ", plain.total.size());
  Summarize("plain", plain, detail);
  if (detail) {
    for (std::size_t s = 0; s < steps.size(); ++s) {
      std::printf("  %-22s", steps[s].Name);
      Summarize("", perStep[s], true);
    }
  }
  return 0;
}
