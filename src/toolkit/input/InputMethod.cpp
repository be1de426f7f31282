/*
 * Turns a ";" separated module list into one without servers or repeats: "ibus;fcitx;xim" becomes
 * "compose;xim", and order follows each name's first appearance.
 */
#include "toolkit/input/InputMethod.h"

#include <QList>

namespace toolkit {

QByteArray InputMethodForSession(const QByteArray& chosen) {
  QList<QByteArray> modules;
  for (const QByteArray& module : chosen.split(';')) {
    const bool server = module == "ibus" || module == "fcitx" || module == "fcitx5";
    const QByteArray taken = server ? QByteArray("compose") : module;
    if (!modules.contains(taken)) modules.append(taken);
  }
  return modules.join(';');
}

}  // namespace toolkit
