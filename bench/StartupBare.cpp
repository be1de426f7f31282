// A plain Qt window as small as Qt allows it to be while looking the same as
// the program's window: its size, the "Windows" style with its palette, the
// window font. What the program does on top of this is its own start-up cost.
#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "BenchClock.h"
#include "FirstPaintProbe.h"
#include "PixelDensity.h"
#include "WindowFont.h"

int main(int argc, char** argv) {
  const BenchClock::time_point entered = BenchClock::now();
  QApplication::setDesktopSettingsAware(false);
  QApplication app(argc, argv);
  FirstPaintProbe probe(entered);
  app.installEventFilter(&probe);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
  }
  QFont font(LoadWindowFontFamily());
  font.setPixelSize(PixelDensity::kDesignFontPixels);
  QApplication::setFont(font);
  probe.Mark("app");
  QWidget window;
  window.setWindowTitle(QStringLiteral("Vaardigheidstest"));
  window.resize(620, 579);
  probe.Mark("form");
  window.show();
  probe.Mark("show");
  return QApplication::exec();
}
