// The program's start-up exactly as its main() does it, with the first-paint
// probe noting each step from main() on.
#include "bench/BenchClock.h"
#include "bench/FirstPaintProbe.h"
#include "toolkit/controls/StartupPhase.h"
#include "toolkit/controls/TApplication.h"
#include "window/LocalRunClock.h"
#include "window/Unit1.h"

using toolkit::ObserveStartupPhases;
using toolkit::ReadStartupShowRequest;

int main(int argc, char** argv) {
  FirstPaintProbe phases(BenchClock::now());
  ObserveStartupPhases([&phases](const char* phase) { phases.Mark(phase); });
  TApplication application(argc, argv);
  qApp->installEventFilter(&phases);
  const RunClock clock = StartLocalRunClock();
  TForm1 form([&clock] { return clock.Now(); });
  Form1 = &form;
  phases.Mark("controls");
  form.ShowAsRequested(ReadStartupShowRequest());
  phases.Mark("show");
  return application.Run();
}
