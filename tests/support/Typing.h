#pragma once

#include <QString>

class QWindow;

// Types the text into the window, one key click per character, as a keyboard
// does: an ASCII character on its own key, any other with its text alone.
void TypeText(QWindow* window, const QString& text);
