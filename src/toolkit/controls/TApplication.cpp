/*
 * Brings Qt up in a fixed order. PrepareForQt settles the environment and Qt's static settings,
 * the application object is then constructed, and only after that are the style, font and
 * translation applied. The constructor drives the whole sequence, and Run just enters the event
 * loop.
 */
#include "toolkit/controls/TApplication.h"

#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>

#include "toolkit/controls/StartupPhase.h"
#include "toolkit/desktop/DesktopSession.h"
#include "toolkit/desktop/SessionBus.h"
#include "toolkit/desktop/ShortResources.h"
#include "toolkit/drawing/PixelDensity.h"
#include "toolkit/drawing/ProgramStyle.h"
#include "toolkit/drawing/SystemColours.h"
#include "toolkit/drawing/WindowFont.h"
#include "toolkit/input/InputMethod.h"

using toolkit::ApplyProgramLook;
using toolkit::AskWhereTheAccessibilityBusIs;
using toolkit::EndWhereResourcesFallShort;
using toolkit::ExposeToScreenReadersStartedLater;
using toolkit::LoadQtTranslation;
using toolkit::PrepareForQt;
using toolkit::StartupPhaseDone;

namespace {
// The fallback is a static, writable array because Qt takes a char* and needs it for as long as
// the application object lives.
char* ProgramName(char** argv) {
  static char fallback[] = "vaardigheidstest";
  return argv && argv[0] ? argv[0] : fallback;
}

}  // namespace

// As the first member of PreparedForQt, this runs before the display check, runtime folder and
// failure report are constructed, and so before app_.
TApplication::PreparedForQt::Settled::Settled() { PrepareForQt(); }

// Qt keeps referring to argc and argv, so both are members declared ahead of app_; the null ends
// the array after its one entry.
TApplication::TApplication(int&, char** argv) : argv_{ProgramName(argv), nullptr}, app_(argc_, argv_) {
  prepared_.display.Release();
  prepared_.runtimeFolder.Remove();
  prepared_.failureReport.End();
  AskWhereTheAccessibilityBusIs();
  StartupPhaseDone("app");
  ApplyProgramLook(app_);
  StartupPhaseDone("fonts");
  // Installing does not hand over ownership, so the translator is a member that lasts through the
  // event loop.
  if (LoadQtTranslation(qtTexts_)) QCoreApplication::installTranslator(&qtTexts_);
  ExposeToScreenReadersStartedLater();
}

int TApplication::Run() { return QApplication::exec(); }

namespace toolkit {

void PrepareForQt() {
  KeepRunningWithoutAReader();
  // The layout scales by the program's own rule, from the screen's logical
  // density (PixelDensity); Qt scaling the window as well would count twice.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // A factor inherited from the user's environment would still scale the window.
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  // The program draws its own classic look whatever desktop it runs on.
  QApplication::setDesktopSettingsAware(false);
  ChooseQtPlatform();
  ChooseInputMethod();
  ChooseWindowTextEngine();
  AskForNoSessionBusWhereNoneAnswers();
  EndWhereNoThreadStarts();
  EndWhereResourcesFallShort();
}

void ApplyProgramLook(QApplication& app) {
  // Without a style, Qt keeps its default one and the program's colours are not set.
  if (QStyle* style = CreateProgramStyle()) {
    QApplication::setStyle(style);
    UseProgramColours(style->standardPalette());
  }
  QFont font(LoadWindowFontFamily());
  // Pixels, unlike points, are not converted by the screen's density.
  font.setPixelSize(PixelDensity::kDesignFontPixels);
  font.setStyleHint(QFont::SansSerif, WindowFontStrategy());
  QApplication::setFont(font);
  app.setQuitOnLastWindowClosed(true);
}

// Qt's installed translations, or the ones shipped next to the program
// (Windows).
bool LoadQtTranslation(QTranslator& translator) {
  const QLocale system = QLocale::system();
  // The first folder with a match wins; for Dutch, a file such as qtbase_nl.qm. The second
  // folder's path needs the application object to exist.
  for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))}) {
    if (translator.load(system, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) return true;
  }
  return false;
}

}  // namespace toolkit
