// The plain Qt window's start-up, with the first-paint probe watching from
// the moment the application object exists.
#include <QApplication>
#include <QWidget>

#include "bench/BenchClock.h"
#include "bench/FirstPaintProbe.h"
#include "bench/PlainWindow.h"

int main(int argc, char** argv) {
  const BenchClock::time_point entered = BenchClock::now();
  QApplication::setDesktopSettingsAware(false);
  QApplication app(argc, argv);
  FirstPaintProbe probe(entered);
  app.installEventFilter(&probe);
  probe.Mark("app");
  SetUpPlainLook();
  probe.Mark("fonts");
  QWidget window;
  SetUpPlainWindow(window);
  probe.Mark("controls");
  window.show();
  probe.Mark("show");
  return QApplication::exec();
}
