#pragma once

#include <QClipboard>
#include <QString>

namespace toolkit {

// The text on the clipboard (or, Selection, the X selection) for a paste.
// One request to the program that holds it, answered within a short wait:
// a program that holds the clipboard and never answers costs the participant
// less than a second, and the paste pastes nothing. Qt's own clipboard waits
// five seconds a request, and asks more than once a paste.
QString ClipboardText(QClipboard::Mode mode);

}  // namespace toolkit
