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
// Usage: bench_answer [RUNS] [--detail]
// Prints: answers=N median_us=N p99_us=N max_us=N, and with --detail one line
// per answer, split into: input until the handler shows the next screen; from
// there until the sync has flushed (rest of the handler, painting, and the
// round trip the xcb backing store makes before it paints over what it flushed
// last time); the display server's part.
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

#include "BenchClock.h"
#include "DisplayRoundTrip.h"
#include "PaintWatch.h"
#include "Percentile.h"
#include "TApplication.h"
#include "WholeRun.h"
#include "Unit1.h"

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
};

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
  PaintWatch watch;
  qApp->installEventFilter(&watch);

  const std::vector<AnswerStep>& steps = RightRun();
  std::vector<Timing> perStep(steps.size());
  Timing all;

  for (int run = 0; run < runs; ++run) {
    ::Run = TestRun{};
    auto form = std::make_unique<TForm1>();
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
      watch.Watch(next);

      const BenchClock::time_point start = BenchClock::now();
      step.Answer(participant);
      AwaitPaint(watch, step.Name);
      const BenchClock::time_point synced = BenchClock::now();
      DisplayRoundTrip();
      const BenchClock::time_point end = BenchClock::now();

      step.Finish(participant);
      if (!next->isVisible()) Fail(std::string("the next screen is not shown after: ") + step.Name);
      for (Timing* t : {&perStep[s], &all}) {
        t->total.push_back(MicrosecondsBetween(start, end));
        t->toSwitch.push_back(MicrosecondsBetween(start, watch.Shown()));
        t->painting.push_back(MicrosecondsBetween(watch.Shown(), synced));
        t->server.push_back(MicrosecondsBetween(synced, end));
      }
    }
    if (::Run.ErrorCount != 0) Fail("a faultless run counted " + std::to_string(::Run.ErrorCount) + " errors");

    Form1 = nullptr;
    form.reset();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  std::printf("answers=%zu ", all.total.size());
  Summarize("all", all, detail);
  if (detail) {
    for (std::size_t s = 0; s < steps.size(); ++s) {
      std::printf("  %-22s", steps[s].Name);
      Summarize("", perStep[s], true);
    }
  }
  return 0;
}
