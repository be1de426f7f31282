/*
 * Builds the application, the clock and the form in that order; the form's callback holds the
 * clock by reference, so the clock must outlive it.
 */
#include "TApplication.h"
#include "LocalTime.h"
#include "Unit1.h"

using toolkit::ReadStartupShowRequest;
using toolkit::StartLocalRunClock;

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  const RunClock clock = StartLocalRunClock();
  TForm1 form([&clock] { return clock.Now(); });
  Form1 = &form;
  form.ShowAsRequested(ReadStartupShowRequest());
  return application.Run();
}
