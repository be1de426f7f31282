#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// The label of the program's taskbar entry: the program file's name without
// anything from its first full stop on, its first letter kept as it is and
// every later letter in lower case.
QString TaskbarLabel(const QString& programFileName);

// Labels the window's taskbar entry with the program's label and icon; called
// before the window is first shown (where the entry is a window of its own, it
// is made at that first show).
void SetTaskbarEntry(QWidget& window);

}  // namespace toolkit
