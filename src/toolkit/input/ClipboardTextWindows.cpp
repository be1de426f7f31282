#include "toolkit/input/ClipboardText.h"

#include <QGuiApplication>

namespace toolkit {

// Windows hands the clipboard over at once.
QString ClipboardText(QClipboard::Mode mode) { return QGuiApplication::clipboard()->text(mode); }

}  // namespace toolkit
