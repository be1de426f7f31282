#include "ApplicationIcon.h"

#include <QString>

QIcon ApplicationIcon() {
  QIcon icon;
  for (const char* size : {"16", "32", "48"})
    icon.addFile(QStringLiteral(":/icon-%1.png").arg(QLatin1String(size)));
  return icon;
}
