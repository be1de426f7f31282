// Windows: the metric-compatible Tahoma travels with the program, next to the
// exe, for a system that has none of its own.
#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>

#include "toolkit/drawing/WindowFont.h"

namespace toolkit {

QString WindowFontFallbackFile() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tahoma.ttf"));
}

QFont::StyleStrategy WindowFontStrategy() { return QFont::PreferAntialias; }

void ChooseWindowTextEngine() { qputenv("QT_QPA_PLATFORM", WithGdiTextEngine(qgetenv("QT_QPA_PLATFORM"))); }

}  // namespace toolkit
