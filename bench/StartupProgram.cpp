// The program's start-up exactly as its main() does it, with the first-paint
// probe noting each step from main() on.
#include "BenchClock.h"
#include "FirstPaintProbe.h"
#include "StartupPhase.h"
#include "TApplication.h"
#include "Timestamp.h"
#include "Unit1.h"

namespace {
FirstPaintProbe* probe = nullptr;
}

int main(int argc, char** argv) {
  FirstPaintProbe phases(BenchClock::now());
  probe = &phases;
  ObserveStartupPhases([](const char* phase) { probe->Mark(phase); });
  TApplication application(argc, argv);
  qApp->installEventFilter(&phases);
  CurrentLocalTime();
  TForm1 form;
  Form1 = &form;
  phases.Mark("controls");
  form.ShowAsRequested(ReadStartupShowRequest());
  phases.Mark("show");
  return application.Run();
}
