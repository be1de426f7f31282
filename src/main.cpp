/*
 * Creates the application, clock and form, then runs the event loop.
 */
#include "toolkit/controls/TApplication.h"
#include "window/LocalRunClock.h"
#include "window/Unit1.h"

using toolkit::ReadStartupShowRequest;

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  const RunClock clock = StartLocalRunClock();
  // The form's callback refers to clock, which is declared earlier and so outlives it.
  TForm1 form([&clock] { return clock.Now(); });
  Form1 = &form;
  form.ShowAsRequested(ReadStartupShowRequest());
  return application.Run();
}
