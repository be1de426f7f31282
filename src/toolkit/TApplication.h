#pragma once

#include <QApplication>

#include "FontConfigWarmUp.h"

// The application object: Qt's classic "Windows" style and its palette, the
// window font; runs the event loop.
class TApplication {
 public:
  TApplication(int& argc, char** argv);

  // Runs the event loop until the main window is closed.
  int Run();

 private:
  FontConfigWarmUp fonts_;  // before app_: it starts first
  QApplication app_;
};

// The style, palette and font every window of the program uses.
void ApplyProgramLook(QApplication& app);
