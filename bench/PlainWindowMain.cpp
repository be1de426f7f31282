// The plain Qt window alone, shown until it is ended: what the outside probe
// starts against the program.
#include <QApplication>
#include <QWidget>

#include "bench/PlainWindow.h"

int main(int argc, char** argv) {
  QApplication::setDesktopSettingsAware(false);
  QApplication app(argc, argv);
  SetUpPlainLook();
  QWidget window;
  SetUpPlainWindow(window);
  window.show();
  return QApplication::exec();
}
