/*
 * Rewrites each of the two input-method variables in place if it is non-empty, then has the
 * compose table settled.
 */
#include "toolkit/input/InputMethod.h"

#include <QtGlobal>

#include "toolkit/input/ComposeTable.h"

namespace toolkit {

void ChooseInputMethod() {
  for (const char* variable : {"QT_IM_MODULE", "QT_IM_MODULES"}) {
    const QByteArray modules = qgetenv(variable);
    if (!modules.isEmpty()) qputenv(variable, InputMethodForSession(modules));
  }
  UseAComposeTableForEveryLocale();
}

}  // namespace toolkit
