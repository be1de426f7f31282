/*
 * Finds a family for the window font, trying an installed one before loading a font file.
 */
#include "WindowFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
const QString kFamily = QStringLiteral("Tahoma");
}  // namespace

QString LoadWindowFontFamily() {
  if (QFontDatabase::hasFamily(kFamily)) return kFamily;
  const int id = QFontDatabase::addApplicationFont(WindowFontFallbackFile());
  // A negative id means the file could not be loaded.
  if (id >= 0) {
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) return families.first();
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
