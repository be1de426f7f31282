#pragma once

#include <QApplication>
#include <QTranslator>

#include "toolkit/desktop/StartupEnvironment.h"

// The application object: Qt's classic "Windows" style, the system's colours
// where it has its own (SystemColours.h), the window font, Qt's own texts in
// the system's language; runs the event loop.
// The program reads no command-line arguments: Qt gets the program's name only.
class TApplication {
 public:
  TApplication(int& argc, char** argv);

  // Runs the event loop until the main window is closed.
  int Run();

 private:
  // The environment is settled before Qt starts, in this order: the runtime
  // folder is swapped only once the checks have passed, so a refused start
  // leaves none behind.
  struct PreparedForQt {
    struct Settled {
      Settled();
    } settled;
    toolkit::StartupDisplayCheck display;
    toolkit::StartupRuntimeFolder runtimeFolder;
    toolkit::StartupFailureReport failureReport;
  };
  int argc_ = 1;
  char* argv_[2];
  PreparedForQt prepared_;
  QApplication app_;
  QTranslator qtTexts_;
};

namespace toolkit {

// What has to be settled before the application object exists: no end by a
// broken pipe, no start where no thread can start (StartupEnvironment.h), the
// program's own density rule instead of Qt's scaling, its own look instead of
// the desktop's, the window system and input method it runs on
// (DesktopSession.h, InputMethod.h), the engine its text is drawn by, and no
// session bus started just for it or waited for where it does not answer
// (SessionBus.h).
void PrepareForQt();

// The style, palette and font every window of the program uses.
void ApplyProgramLook(QApplication& app);

// Qt's own texts (the text controls' menus, ...) in the system's UI language,
// where a translation is installed; Qt's English otherwise.
bool LoadQtTranslation(QTranslator& translator);

}  // namespace toolkit
