// The program's start-up exactly as its main() does it, with the first-paint
// probe watching from the moment the application object exists.
#include "BenchClock.h"
#include "FirstPaintProbe.h"
#include "TApplication.h"
#include "Timestamp.h"
#include "Unit1.h"

int main(int argc, char** argv) {
  const BenchClock::time_point entered = BenchClock::now();
  TApplication application(argc, argv);
  FirstPaintProbe probe(entered);
  qApp->installEventFilter(&probe);
  probe.Mark("app");
  CurrentLocalTime();
  TForm1 form;
  Form1 = &form;
  probe.Mark("form");
  form.ShowAsRequested(ReadStartupShowRequest());
  probe.Mark("show");
  return application.Run();
}
