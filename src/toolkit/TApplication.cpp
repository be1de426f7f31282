#include "TApplication.h"

#include <QFont>
#include <QStyle>
#include <QStyleFactory>

#include "PixelDensity.h"
#include "WindowFont.h"

namespace {
// Settings read before Qt starts: the program draws its own classic look
// whatever desktop it runs on.
int& BeforeQtStarts(int& argc) {
  QApplication::setDesktopSettingsAware(false);
  return argc;
}
}  // namespace

TApplication::TApplication(int& argc, char** argv) : app_(BeforeQtStarts(argc), argv) {
  ApplyProgramLook(app_);
}

int TApplication::Run() { return QApplication::exec(); }

void ApplyProgramLook(QApplication& app) {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
  }
  QFont font(LoadWindowFontFamily());
  font.setPixelSize(PixelDensity::kDesignFontPixels);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
  app.setQuitOnLastWindowClosed(true);
}
