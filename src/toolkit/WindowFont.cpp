#include "WindowFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
const QString kFamily = QStringLiteral("Tahoma");
const QString kFallbackFile = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
}  // namespace

QString LoadWindowFontFamily() {
  if (QFontDatabase::hasFamily(kFamily)) return kFamily;
  const int id = QFontDatabase::addApplicationFont(kFallbackFile);
  if (id >= 0) {
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) return families.first();
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont::StyleStrategy WindowFontStrategy() {
#if defined(Q_OS_WIN)
  return QFont::PreferAntialias;
#else
  return QFont::PreferDefault;
#endif
}
