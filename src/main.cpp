#include "TApplication.h"
#include "LocalTime.h"
#include "Unit1.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  CurrentLocalTime();  // the clock's wall-time origin: read once, at start-up
  TForm1 form;
  Form1 = &form;
  form.ShowAsRequested(ReadStartupShowRequest());
  return application.Run();
}
