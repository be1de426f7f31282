/*
 * Finds a font family in order of preference, and adds the GDI engine to a platform setting that
 * leaves the engine open.
 */
#include "toolkit/drawing/WindowFont.h"

#include <QByteArrayList>
#include <QFontDatabase>
#include <QStringList>

namespace toolkit {

namespace {
const QString kFamily = QStringLiteral("Tahoma");
}  // namespace

QString LoadWindowFontFamily() {
  if (QFontDatabase::hasFamily(kFamily)) return kFamily;
  const int id = QFontDatabase::addApplicationFont(WindowFontFallbackFile());
  // A negative id means the file could not be loaded; the system's general font then serves.
  if (id >= 0) {
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) return families.first();
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QByteArray WithGdiTextEngine(const QByteArray& platform) {
  // Where none is named, Qt starts its windows platform.
  const QByteArray asked = platform.isEmpty() ? QByteArrayLiteral("windows") : platform;
  // The platform's name comes first, its options after it: "windows:darkmode=1" becomes
  // "windows:darkmode=1:fontengine=gdi", and an empty setting "windows:fontengine=gdi".
  const QByteArrayList parts = asked.split(':');
  if (parts.first() != "windows") return platform;
  for (const QByteArray& option : parts)
    if (option.startsWith("fontengine=")) return platform;
  return asked + ":fontengine=gdi";
}

}  // namespace toolkit
